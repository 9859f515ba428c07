# The packer, which turns content/ into an installation.

set(packer_libraries fmt::fmt pugixml::pugixml PkgConfig::Svg PkgConfig::Drawing PkgConfig::PictureCodecs
                     PkgConfig::Zip PkgConfig::Synthesizer PkgConfig::SoundFile)

lamplighter_layer(packer packer EXCLUDE "/main\\.cpp$" USES common ${packer_libraries})
# Optimised in every preset, and rounding alike on every processor: the presets share their results.
set(packer_options -O2 -ffp-contract=off)
target_compile_options(packer PRIVATE ${packer_options})

# Cached results are keyed by the code that made them too.
foreach(folder picture scene sound)
    file(GLOB files CONFIGURE_DEPENDS packer/${folder}/* packer/source/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(hash "")
    foreach(file ${files})
        file(SHA1 ${file} file_hash)
        string(SHA1 hash "${hash}${file_hash}")
    endforeach()
    set_property(SOURCE packer/install/Cache.cpp APPEND PROPERTY COMPILE_DEFINITIONS HASH_OF_${folder}="${hash}")
endforeach()

add_executable(lamplighter-packer packer/main.cpp)
target_link_libraries(lamplighter-packer PRIVATE CLI11::CLI11)
if(LAMPLIGHTER_SANITIZE)
    # The tests run the packer under the sanitizers; building the content need not wait for them.
    target_sources(lamplighter-packer PRIVATE $<TARGET_PROPERTY:packer,SOURCES> $<TARGET_PROPERTY:common,SOURCES>)
    target_include_directories(lamplighter-packer PRIVATE $<TARGET_PROPERTY:packer,INCLUDE_DIRECTORIES>)
    target_link_libraries(lamplighter-packer PRIVATE ${packer_libraries})
    target_compile_options(lamplighter-packer PRIVATE ${packer_options} -fno-sanitize=all)
    target_link_options(lamplighter-packer PRIVATE -fno-sanitize=all)
else()
    target_link_libraries(lamplighter-packer PRIVATE packer)
endif()
