/*
 * Makes resized and cropped copies of a bitmap by drawing or copying the source into a new one.
 * The source is only read.
 */
#include "platform/display/ImageResize.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// The density of the densest windows that the pictures are made for.
constexpr double MAX_DENSITY = 2;

} // namespace

std::shared_ptr<Bitmap> resizeImage(const Bitmap& source, int width, int height, Fit fit) {
    Size box{static_cast<double>(std::max(width, 0)), static_cast<double>(std::max(height, 0))};
    if (source.rect().empty() || width <= 0 || height <= 0) {
        // With nothing to fit, Inside has no size of its own; the other fits keep the box's size,
        // with negative sides taken as 0.
        return fit == Fit::Inside ? Bitmap::create(0, 0) : Bitmap::create(box.width, box.height);
    }

    Size shown = box;
    if (fit != Fit::Stretch) {
        const double across = box.width / source.width();
        const double down = box.height / source.height();
        // A 400 by 200 source in a 100 by 100 box has ratios 0.25 and 0.5: Cover shows it at 200
        // by 100, Inside and Letterbox at 100 by 50.
        const double scale = fit == Fit::Cover ? std::max(across, down) : std::min(across, down);
        // A very thin picture would round to nothing, so each side keeps at least 1.
        shown = {std::max(1.0, std::round(source.width() * scale)),
                 std::max(1.0, std::round(source.height() * scale))};
    }
    if (fit == Fit::Inside) {
        box = shown;
    }

    const bool detailToSpare = source.pixelWidth() > shown.width || source.pixelHeight() > shown.height;
    auto result = Bitmap::create(box.width, box.height, TRANSPARENT, detailToSpare ? MAX_DENSITY : 1);
    // The offsets centre the picture. In the example above, Letterbox moves it down by 25 and
    // Cover moves it left by 50.
    result->draw(source, {shown.width / source.width(), 0, 0, shown.height / source.height(),
                          (box.width - shown.width) / 2, (box.height - shown.height) / 2});
    return result;
}

std::shared_ptr<Bitmap> cropImage(const Bitmap& source, const Rect& area) {
    auto result =
        Bitmap::create(std::max(0.0, area.width), std::max(0.0, area.height), TRANSPARENT, source.density());
    result->copyPixels(source, area, {0, 0});
    return result;
}

} // namespace platform
