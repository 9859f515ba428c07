#include "platform/display/PictureCodec.h"

#include "common/Error.h"
#include "platform/display/codecs/Gif.h"
#include "platform/display/codecs/Jpeg.h"
#include "platform/display/codecs/Png.h"

#include <fmt/core.h>

namespace platform {

namespace {

struct Codec {
    std::string_view signature;
    std::shared_ptr<Bitmap> (*decode)(std::string_view bytes, double density);
    long long (*pixels)(std::string_view bytes);
    /// The most pixels that a file of the kind can pack into a byte, so that a few bytes cannot make us
    /// allocate what they declare. Shipped pictures hold 7 (PNG) and 12 (JPEG).
    long long mostPixelsPerByte;
};

constexpr Codec CODECS[] = {
    // Deflate shrinks at most 1032 to 1, and one byte of a picture worth drawing holds at most one pixel.
    {"\x89PNG\r\n\x1A\n", decodePng, pixelsOfPng, 1032},
    // The 64 pixels of a block take at least one bit.
    {"\xFF\xD8\xFF", decodeJpeg, pixelsOfJpeg, 64 * 8},
    // A code of 12 bits stands for at most 4096 pixels.
    {"GIF8", decodeGif, pixelsOfGif, 4096 * 8 / 12},
};

const Codec* findCodec(std::string_view bytes) {
    for (const Codec& codec : CODECS) {
        if (bytes.starts_with(codec.signature)) {
            return &codec;
        }
    }
    return nullptr;
}

const Codec& codecOf(std::string_view bytes) {
    const Codec* codec = findCodec(bytes);
    if (!codec) {
        throw common::Error("not a PNG, JPEG or GIF picture");
    }
    return *codec;
}

} // namespace

bool looksLikePicture(std::string_view bytes) {
    return findCodec(bytes) != nullptr;
}

std::shared_ptr<Bitmap> decodePicture(std::string_view bytes, const std::string& name, double density) {
    try {
        const Codec& codec = codecOf(bytes);
        const long long pixels = codec.pixels(bytes);
        if (pixels > std::ssize(bytes) * codec.mostPixelsPerByte) {
            throw common::Error(
                fmt::format("{} bytes are too few for the {} pixels that it declares", bytes.size(), pixels));
        }
        return codec.decode(bytes, density);
    } catch (const common::Error& error) {
        throw common::Error(fmt::format("{}: {}", name, error.what()));
    }
}

long long declaredPixels(std::string_view bytes) {
    return codecOf(bytes).pixels(bytes);
}

} // namespace platform
