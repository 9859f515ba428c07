#pragma once

#include "platform/display/PictureCodec.h"

namespace platform {

/// Throws an error that gives only the reason.
std::shared_ptr<Bitmap> decodeJpeg(std::string_view bytes, double density);

} // namespace platform
