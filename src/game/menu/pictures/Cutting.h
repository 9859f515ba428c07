#pragma once

// Cutting and fitting pictures by numbers that come from markup. Sizes are cut down to whole units, and one
// that no picture can have throws.

#include "platform/display/ImageResize.h"

namespace game {

inline constexpr platform::Color WHITE{0xFFFFFF};
inline constexpr platform::Color BLACK{0x000000};

/// The part of `picture` within `area`, on `backing`, which shows where the area reaches past the picture.
std::shared_ptr<platform::Bitmap> cutOut(const platform::Bitmap& picture, const platform::Rect& area,
                                         platform::Color backing = platform::TRANSPARENT);

std::shared_ptr<platform::Bitmap> fitInto(const platform::Bitmap& picture, platform::Size box,
                                          platform::Fit fit = platform::Fit::Inside);

/// The scale at which `picture` just fits into `box`.
double scaleToFit(const platform::Bitmap& picture, platform::Size box);

} // namespace game
