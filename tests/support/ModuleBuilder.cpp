/*
 * Builds test modules in memory as zip archives, along with small pictures and sounds to put in
 * them. The builder's calls can be chained: each adds a file or a piece of XML, and bytes()
 * finally wraps the collected XML in module.xml and packs everything.
 */
#include "support/ModuleBuilder.h"

#include "platform/display/PictureCodec.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace test {
namespace {

// Gives the lowest `size` bytes, lowest first: 44100, which is 0xAC44, becomes 44 AC. Higher bits
// are dropped, and negative values come out in two's complement.
std::string littleEndian(std::int64_t value, int size) {
    std::string bytes;
    for (int index = 0; index < size; ++index) {
        bytes += static_cast<char>(value >> (8 * index));
    }
    return bytes;
}

} // namespace

ModuleBuilder& ModuleBuilder::asset(std::string_view key, std::string bytes, double density) {
    // The running number keeps file names apart even when two assets have the same key.
    files_.push_back({fmt::format("{}/{}", files_.size(), key), std::move(bytes)});
    children_ +=
        fmt::format("<asset key=\"{}\" file=\"{}\" density=\"{}\"/>\n", key, files_.back().name, density);
    return *this;
}

ModuleBuilder& ModuleBuilder::display(std::string_view children) {
    children_ += fmt::format("<display>{}</display>\n", children);
    return *this;
}

std::string ModuleBuilder::bytes() const {
    // Works on a copy, so the builder can be extended and packed again without a second
    // module.xml.
    auto files = files_;
    files.push_back({"module.xml", fmt::format("<module {}>\n{}</module>", attributes_, children_)});
    return platform::writeZip(files);
}

std::string pngOf(int width, int height, platform::Color color) {
    return platform::encodePng(*platform::Bitmap::create(width, height, color));
}

// Makes a WAV file with one channel of 16-bit samples. 10 ms give 441 frames, or 882 bytes. The
// amplitude must stay within 1, the full range of a sample, because a larger level would lose its
// high bits.
std::string toneOf(double milliseconds, double amplitude, double frequency) {
    constexpr int RATE = 44'100;
    std::string samples;
    for (int frame = 0; frame < milliseconds * RATE / 1000; ++frame) {
        const double level = amplitude * std::sin(2 * std::numbers::pi * frequency * frame / RATE);
        samples += littleEndian(std::lround(level * 32767), 2);
    }
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(RATE, 4) +
                               littleEndian(RATE * 2L, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    const std::string body = "WAVEfmt " + littleEndian(std::ssize(format), 4) + format + "data" +
                             littleEndian(std::ssize(samples), 4) + samples;
    return "RIFF" + littleEndian(std::ssize(body), 4) + body;
}

} // namespace test
