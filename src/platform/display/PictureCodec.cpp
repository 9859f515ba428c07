#include "platform/display/PictureCodec.h"

#include "common/Error.h"
#include "platform/display/codecs/Jpeg.h"
#include "platform/display/codecs/Png.h"

#include <fmt/core.h>

namespace platform {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

} // namespace

bool looksLikePicture(std::string_view bytes) {
    return bytes.starts_with(PNG_SIGNATURE) || bytes.starts_with(JPEG_SIGNATURE);
}

std::shared_ptr<Bitmap> decodePicture(std::string_view bytes, const std::string& name, double density) {
    try {
        if (!looksLikePicture(bytes)) {
            throw common::Error("neither a PNG nor a JPEG picture");
        }
        return bytes.starts_with(PNG_SIGNATURE) ? decodePng(bytes, density) : decodeJpeg(bytes, density);
    } catch (const common::Error& error) {
        throw common::Error(fmt::format("{}: {}", name, error.what()));
    }
}

long long declaredPixels(std::string_view bytes) {
    return bytes.starts_with(PNG_SIGNATURE) ? pixelsOfPng(bytes) : pixelsOfJpeg(bytes);
}

} // namespace platform
