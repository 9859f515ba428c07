# The installed libraries that the project builds on. packages.txt names their packages.

find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GIF REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET cairo pangocairo pangoft2 fontconfig)
pkg_check_modules(Browser REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(PictureCodecs REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SoundFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Synthesizer REQUIRED IMPORTED_TARGET fluidsynth)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED)
