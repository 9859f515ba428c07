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
};

constexpr Codec CODECS[] = {
    {"\x89PNG\r\n\x1A\n", decodePng, pixelsOfPng},
    {"\xFF\xD8\xFF", decodeJpeg, pixelsOfJpeg},
    {"GIF8", decodeGif, pixelsOfGif},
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
        return codecOf(bytes).decode(bytes, density);
    } catch (const common::Error& error) {
        throw common::Error(fmt::format("{}: {}", name, error.what()));
    }
}

long long declaredPixels(std::string_view bytes) {
    return codecOf(bytes).pixels(bytes);
}

} // namespace platform
