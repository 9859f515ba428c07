#pragma once

#include "platform/display/PictureCodec.h"

namespace platform {

/// The first frame. Throws an error that gives only the reason.
std::shared_ptr<Bitmap> decodeGif(std::string_view bytes, double density);
long long pixelsOfGif(std::string_view bytes);

} // namespace platform
