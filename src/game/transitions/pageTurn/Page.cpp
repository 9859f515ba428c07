/*
 * Bends half of a picture as a chain of nested strips, each turned relative to the one before it.
 * The constructor builds the chain recursively, and update walks it, passing down the remaining
 * angles and the summed rotation, which decides the face that a strip shows.
 */
#include "game/transitions/pageTurn/Page.h"

#include "platform/display/Bitmap.h"

#include <cmath>

namespace game {

using platform::Matrix;

namespace {

constexpr double DEGREES_PER_RADIAN = 57.2957795;

} // namespace

Page::Page(Turn turn, std::shared_ptr<platform::Bitmap> outgoing, std::shared_ptr<platform::Bitmap> incoming,
           int index)
    : turn_(turn), outgoing_(std::move(outgoing)), incoming_(std::move(incoming)), index_(index) {
    // Indexes 0 to 5 make six strips, matching the NUM_COLS + 1 in stripSize.
    if (index < NUM_COLS) {
        next_ = add<Page>(turn, outgoing_, incoming_, index + 1);
        if (turn == Turn::Horizontal) {
            next_->setX(stripSize());
        } else {
            next_->setY(stripSize());
        }
    }
}

void Page::update(std::span<const double> angles, double parentAngle) {
    double angle = 0;
    if (!angles.empty()) {
        angle = angles.front() * DEGREES_PER_RADIAN;
        angles = angles.subspan(1);
    }
    if (turn_ == Turn::Horizontal) {
        angle = -angle;
        setRotationY(angle);
    } else {
        setRotationX(angle);
    }

    const double cumulative = parentAngle + angle;
    // With five angles of 0.5 radians, about 28.6 degrees each, strip 2 stands at 86 and shows its
    // front, while strip 3 at 115 shows its back.
    const Side side = std::abs(cumulative) > 90 ? Side::Back : Side::Front;
    // side_ starts empty, so the first update always draws; later ones redraw only when the strip
    // changes sides.
    if (side != side_) {
        show(side);
    }
    if (next_) {
        next_->update(angles, cumulative);
    }
}

double Page::length() const {
    return turn_ == Turn::Horizontal ? outgoing_->width() : outgoing_->height();
}

void Page::show(Side side) {
    side_ = side;
    // Mirrored, the picture lies before the origin; its next tile is the one that the strip shows.
    const double mirror = side == Side::Front ? 1 : -1;
    // For a length of 1200 the strips measure 100 and strip 2 gets a shift of -800: its front
    // shows 800 to 900, its back 400 down to 300.
    const double shift = -stripSize() * index_ - length() / 2;
    const auto& picture = side == Side::Front ? outgoing_ : incoming_;

    graphics().clear();
    if (turn_ == Turn::Horizontal) {
        graphics().fillRect({0, 0, stripSize(), outgoing_->height()},
                            platform::PictureFill{picture, Matrix{.a = mirror, .tx = shift}});
    } else {
        graphics().fillRect({0, 0, outgoing_->width(), stripSize()},
                            platform::PictureFill{picture, Matrix{.d = mirror, .ty = shift}});
    }
}

} // namespace game
