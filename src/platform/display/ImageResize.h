#pragma once

#include "platform/display/Bitmap.h"

namespace platform {

enum class Fit {
    Inside,    ///< Keeps the proportions; the result has the fitted size, in whole units.
    Letterbox, ///< The same, centred on a transparent picture of the box's size.
    Cover,     ///< Keeps the proportions and covers the box, centred; the overflow is cut off.
    Stretch,   ///< Takes the box's size on each axis.
};

/// Fits `source` into a box, smoothly. The result keeps as much of the source's detail as a dense window can
/// show, so its density may be above 1. An empty source or box gives a picture with nothing in it.
std::shared_ptr<Bitmap> resizeImage(const Bitmap& source, int width, int height, Fit fit);

/// A new picture of the size of `area`, transparent where the area reaches beyond `source`.
std::shared_ptr<Bitmap> cropImage(const Bitmap& source, const Rect& area);

} // namespace platform
