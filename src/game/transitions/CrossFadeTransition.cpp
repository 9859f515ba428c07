/*
 * Blends the two pictures into one bitmap on every frame.
 */
#include "game/transitions/CrossFadeTransition.h"

namespace game {

void CrossFadeTransition::prepare(platform::Container& layer) {
    base_ = layer.add<platform::Picture>(outgoing()->clone());
}

void CrossFadeTransition::draw(double time) {
    platform::Bitmap& blend = *base_->bitmap();
    // The incoming picture overwrites the previous blend, so frames never pile up under the fading
    // outgoing one.
    blend.copyPixels(*incoming(), blend.rect(), {});
    blend.draw(*outgoing(), {}, 1 - cubicInterpolate(time));
}

void CrossFadeTransition::release() {
    base_.reset();
}

} // namespace game
