#pragma once

#include "platform/display/render/Placement.h"

#include <memory>

namespace platform {

class Bitmap;

/// The pixels that `source` gives in `box` of a target, where `inverse` leads from the target's pixels to the
/// source's.
std::shared_ptr<Bitmap> project(const Bitmap& source, const Homography& inverse, const PixelRect& box);

} // namespace platform
