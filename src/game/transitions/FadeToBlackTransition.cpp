/*
 * Redraws one bitmap per frame, black first and then one picture at a varying strength.
 */
#include "game/transitions/FadeToBlackTransition.h"

#include "platform/display/Picture.h"

#include <cmath>

namespace game {

void FadeToBlackTransition::prepare(platform::Container& layer) {
    base_ = outgoing()->clone();
    layer.add<platform::Picture>(base_);
}

void FadeToBlackTransition::draw(double time) {
    const double way = cubicInterpolate(time);
    base_->fill(platform::Color{0x000000});
    // At way 0.25 the outgoing picture has strength 0.5, at 0.5 all is black, and at 0.75 the
    // incoming one has 0.5.
    base_->draw(way < 0.5 ? *outgoing() : *incoming(), {}, std::abs(2 * way - 1));
}

void FadeToBlackTransition::release() {
    base_.reset();
}

} // namespace game
