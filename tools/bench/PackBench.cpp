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

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bench {
namespace {

constexpr int LEVEL_COUNT = 37;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// Both decode into four bytes a pixel, as the display needs them, without checks beyond the libraries' own.

void decodePng(const std::string& bytes, std::vector<unsigned char>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    image.format = PNG_FORMAT_BGRA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    png_image_free(&image);
}

void decodeJpeg(const std::string& bytes, std::vector<unsigned char>& pixels) {
    jpeg_decompress_struct session{};
    jpeg_error_mgr errors{};
    session.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&session);
    jpeg_mem_src(&session, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&session, TRUE);
    session.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&session);
    const std::size_t stride = 4ul * session.output_width;
    pixels.resize(stride * session.output_height);
    while (session.output_scanline < session.output_height) {
        JSAMPROW row = pixels.data() + stride * session.output_scanline;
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

    const auto load = [&] {
        game::AssetStore store(app.runtime());
        const auto module = platform::Module::read(readFile(path), path);
        for (std::size_t index = 0; index < module->assetNameArray().size(); ++index) {
            store.registerAsset(module->assetNameArray()[index], module->assetDataArray()[index]);
        }
        std::vector<std::shared_ptr<platform::Bitmap>> decoded;
        for (std::size_t index = 0; index < module->assetNameArray().size(); ++index) {
            if (module->assetDataArray()[index].kind() == platform::Asset::Kind::Picture) {
                decoded.push_back(store.getBitmap(module->assetNameArray()[index]));
            }
        }
        benchmark::DoNotOptimize(decoded.data());
    };
    const auto bareDecoding = [&] {
        std::vector<std::vector<unsigned char>> decoded(pictures.size());
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            if (pictures[index].starts_with("\x89PNG")) {
                decodePng(pictures[index], decoded[index]);
            } else {
                decodeJpeg(pictures[index], decoded[index]);
            }
        }
        benchmark::DoNotOptimize(decoded.data());
    };
    compare(state, load, bareDecoding, 1.5);
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

BENCHMARK(sceneLoad)
    ->ArgName("scene")
    ->DenseRange(0, LEVEL_COUNT - 1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
