/*
 * Builds one strip for each half of the picture, the outgoing half followed by the incoming one,
 * then moves both strips behind fixed windows. The strips and the shape must exist before the
 * closing draw(0) in prepare, which shows the first frame without waiting for an update.
 */
#include "game/transitions/SlideLeftSplitTransition.h"

namespace game {

using platform::PictureFill;
using platform::Rect;

namespace {

constexpr double SEAM = 2;

Rect leftWindow(const Rect& picture) {
    return {0, 0, (picture.width - SEAM) / 2, picture.height};
}

Rect rightWindow(const Rect& picture) {
    // For a width of 800 the windows cover 0 to 399 and 401 to 800, and travel is 398.
    return {(picture.width + SEAM) / 2, 0, (picture.width - SEAM) / 2, picture.height};
}

/// How far a strip slides, and so where its incoming half begins.
double travel(const Rect& picture) {
    return picture.width / 2 - SEAM;
}

} // namespace

void SlideLeftSplitTransition::prepare(platform::Container& layer) {
    const Rect picture = outgoing()->rect();
    const auto strip = [&](const Rect& half) {
        auto halves = outgoing()->clone();
        halves->copyPixels(*outgoing(), half, {});
        halves->copyPixels(*incoming(), half, {travel(picture), 0});
        return halves;
    };
    leftStrip_ = strip(leftWindow(picture));
    rightStrip_ = strip(rightWindow(picture));
    view_ = layer.add<platform::Shape>();
    draw(0);
}

void SlideLeftSplitTransition::draw(double time) {
    const Rect picture = outgoing()->rect();
    const double slid = cubicInterpolate(time) * travel(picture);
    platform::Graphics& graphics = view_->graphics();
    const auto show = [&](const std::shared_ptr<platform::Bitmap>& strip, const Rect& window) {
        // When the slide ends, slid equals travel, so the incoming half of the strip starts
        // exactly at window.x.
        graphics.fillRect(window, PictureFill{strip, platform::Matrix::translation(window.x - slid, 0),
                                              platform::Tiling::Once});
    };
    graphics.clear();
    // The windows leave this black uncovered only in the seam.
    graphics.fillRect(picture, platform::Color{0x000000});
    show(leftStrip_, leftWindow(picture));
    show(rightStrip_, rightWindow(picture));
}

void SlideLeftSplitTransition::release() {
    view_.reset();
    leftStrip_.reset();
    rightStrip_.reset();
}

} // namespace game
