#pragma once

#include "platform/display/Bitmap.h"

#include <string>
#include <string_view>

namespace platform {

/// Whether `bytes` begin as a PNG, a JPEG or a GIF does.
bool looksLikePicture(std::string_view bytes);

/// Reads a PNG, a JPEG or a GIF that has `density` pixels to a unit. Throws an error that begins with `name`
/// if it is none of them, is damaged or cut off, or declares a size beyond a bitmap's limits.
std::shared_ptr<Bitmap> decodePicture(std::string_view bytes, const std::string& name, double density = 1);

/// The pixels that a PNG, a JPEG or a GIF says it has, read without decoding them. Throws as `decodePicture`
/// does.
long long declaredPixels(std::string_view bytes);

/// Both throw for a bitmap without pixels.
std::string encodePng(const Bitmap& bitmap);
/// What is transparent comes out black. `quality` runs from 1 to 100.
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

} // namespace platform
