#pragma once

#include "platform/display/PictureCodec.h"

namespace platform {

/// Both throw an error that gives only the reason.
std::shared_ptr<Bitmap> decodeJpeg(std::string_view bytes, double density);
long long pixelsOfJpeg(std::string_view bytes);

} // namespace platform
