/*
 * Cuts, backs and scales pictures. `cutOut` and `fitInto` send their sizes through `wholeSide`, so
 * a bad number throws before any picture is made.
 */
#include "game/menu/pictures/Cutting.h"

#include "common/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The negated test also catches NaN, which fails both comparisons. The upper bound keeps the cast
// to int within range. Thus 449.99999999999994 gives 450, 449.7 gives 449, and 0 passes.
int wholeSide(double length) {
    if (!(length >= 0 && length <= platform::Bitmap::MAX_SIDE)) {
        throw common::Error(fmt::format("no picture can have a side of {}", length));
    }
    // A side that was worked out as 449.99999999999994 is meant to be 450.
    constexpr double ROUNDING_ERROR = 1e-9;
    return static_cast<int>(length + ROUNDING_ERROR);
}

} // namespace

std::shared_ptr<platform::Bitmap> cutOut(const platform::Bitmap& picture, const platform::Rect& area,
                                         platform::Color backing) {
    const double width = wholeSide(area.width);
    const double height = wholeSide(area.height);
    // The corner is rounded down like the sides: an area at 10.6 starts at 10.
    auto part = platform::cropImage(picture, {std::floor(area.x), std::floor(area.y), width, height});
    if (backing == platform::TRANSPARENT) {
        return part;
    }
    // Takes the density of the part, so that the backing has as many pixels per unit as what is
    // drawn on it.
    auto backed = platform::Bitmap::create(width, height, backing, part->density());
    backed->draw(*part);
    return backed;
}

std::shared_ptr<platform::Bitmap> fitInto(const platform::Bitmap& picture, platform::Size box,
                                          platform::Fit fit) {
    return platform::resizeImage(picture, wholeSide(box.width), wholeSide(box.height), fit);
}

// The tighter side decides: a picture of 1000 by 500 in a box of 200 by 200 gives 0.2, the smaller
// of 0.2 and 0.4.
double scaleToFit(const platform::Bitmap& picture, platform::Size box) {
    return std::min(box.width / picture.width(), box.height / picture.height());
}

} // namespace game
