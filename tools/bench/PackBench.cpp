// A shipped scene pack's load, from its file to every picture decoded as the scene asks for them, next to the
// bare decoding of the same pictures by the codec libraries.

#include "bench/Timing.h"
#include "game/core/assets/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/modules/Module.h"
#include "support/TestApp.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace bench {
namespace {

// Times two pieces of work for the one pack that the benchmark's argument selects. The untimed
// part of sceneLoad copies the pack's picture bytes into memory. After that, compare runs load,
// which reads and parses the pack again and fetches its bitmaps through an AssetStore, in turn
// with bareDecoding, which hands the copied bytes straight to decodePng or decodeJpeg. Reading the
// file therefore counts in the first figure but not in the second.
constexpr int LEVEL_COUNT = 37;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so sceneLoad checks that the path exists first.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// Both decode into four bytes a pixel, as the display needs them, without checks beyond the libraries' own.
// The pixels are not cleared first, since the decoder writes every one.
using Pixels = std::unique_ptr<unsigned char[]>;

void decodePng(const std::string& bytes, Pixels& pixels) {
    std::string_view rest = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng asks for its input in pieces. The view is the read position: each call copies from
    // its front and then shortens it, so it must outlive the last read.
    png_set_read_fn(png, &rest, [](png_structp reading, png_bytep out, std::size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(reading));
        std::memcpy(out, unread.data(), count);
        unread.remove_prefix(count);
    });
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Filler is added only where a picture has no alpha of its own, which makes it opaque.
    // Together with the expansions above, this brings palette, grey and 16-bit pictures to four
    // bytes a pixel, which the stride below relies on.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    // This must follow the transformations, since it settles the row layout that they produce.
    png_read_update_info(png, info);
    const std::size_t stride = 4ul * png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    pixels = std::make_unique_for_overwrite<unsigned char[]>(stride * height);
    // An interlaced picture takes seven passes over the same rows, each adding pixels to what the
    // earlier ones left, and others take one.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, pixels.get() + stride * y, nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
}

void decodeJpeg(const std::string& bytes, Pixels& pixels) {
    jpeg_decompress_struct session{};
    jpeg_error_mgr errors{};
    session.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&session);
    jpeg_mem_src(&session, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&session, TRUE);
    // Reading the header sets a default output format, so this choice has to come after it and
    // before decompression starts.
    session.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&session);
    const std::size_t stride = 4ul * session.output_width;
    pixels = std::make_unique_for_overwrite<unsigned char[]>(stride * session.output_height);
    // The library advances output_scanline itself as it delivers rows, so it serves as both the
    // loop counter and the row's position.
    while (session.output_scanline < session.output_height) {
        JSAMPROW row = pixels.get() + stride * session.output_scanline;
        jpeg_read_scanlines(&session, &row, 1);
    }
    jpeg_finish_decompress(&session);
    jpeg_destroy_decompress(&session);
}

void sceneLoad(benchmark::State& state) {
    const auto level = state.range(0);
    const std::string path = fmt::format(LAMPLIGHTER_INSTALLATION "/lamplighter/{}.pak", level);
    if (!std::filesystem::exists(path)) {
        state.SkipWithError(fmt::format("scene {} is not installed", level).c_str());
        return;
    }
    test::TestApp app;
    std::vector<std::string> pictures;
    const auto pack = platform::Module::read(readFile(path), path);
    for (const platform::Asset& asset : pack->assetDataArray()) {
        if (asset.kind() == platform::Asset::Kind::Picture) {
            pictures.push_back(asset.bytes());
        }
    }

    // The store, the module and the bitmaps are local, so building them and releasing them both
    // fall within the measured time.
    const auto load = [&] {
        game::AssetStore store(app.runtime());
        const auto module = platform::Module::read(readFile(path), path);
        for (std::size_t index = 0; index < module->assetNameArray().size(); ++index) {
            store.registerAsset(module->assetNameArray()[index], module->assetDataArray()[index]);
        }
        // The bitmaps are held until the end, as bareDecoding holds its pixels, so both sides have
        // the whole scene in memory at once.
        std::vector<std::shared_ptr<platform::Bitmap>> decoded;
        for (std::size_t index = 0; index < module->assetNameArray().size(); ++index) {
            if (module->assetDataArray()[index].kind() == platform::Asset::Kind::Picture) {
                decoded.push_back(store.getBitmap(module->assetNameArray()[index]));
            }
        }
        benchmark::DoNotOptimize(decoded.data());
    };
    const auto bareDecoding = [&] {
        std::vector<Pixels> decoded(pictures.size());
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            // A PNG file starts with these four bytes, and a picture that starts otherwise goes to
            // the JPEG decoder.
            if (pictures[index].starts_with("\x89PNG")) {
                decodePng(pictures[index], decoded[index]);
            } else {
                decodeJpeg(pictures[index], decoded[index]);
            }
        }
        benchmark::DoNotOptimize(decoded.data());
    };
    // A load of 30 ms against 20 ms of decoding gives 1.5, which is still within the limit.
    compare(state, load, bareDecoding, 1.5);
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

// DenseRange includes both ends, so the scenes run from 0 to 36.
BENCHMARK(sceneLoad)
    ->ArgName("scene")
    ->DenseRange(0, LEVEL_COUNT - 1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
