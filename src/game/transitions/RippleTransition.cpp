/*
 * Runs a water effect on the node that shows the inherited cross-fade.
 */
#include "game/transitions/RippleTransition.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace game {

namespace {

constexpr double WATER_STRENGTH = 50;
constexpr double WATER_SCALE = 16;
constexpr double DROP_SIZE = 50;
constexpr double WAKE_SIZE = 30;
constexpr double DROPS_UNTIL = 0.1;
constexpr double CALM_FROM = 0.75;

} // namespace

void RippleTransition::prepare(platform::Container& layer) {
    CrossFadeTransition::prepare(layer);
    // The base class has to prepare first, since base() is null until it has added its picture.
    water_.emplace(base(), WATER_STRENGTH, WATER_SCALE);
}

void RippleTransition::draw(double time) {
    if (time < DROPS_UNTIL) {
        platform::Random& random = manager().runtime().random();
        water_->start({random.between(0, outgoing()->width()), random.between(0, outgoing()->height())},
                      DROP_SIZE, 1);
    }
    water_->start(manager().pointerPosition(), WAKE_SIZE, 1);
    if (time > CALM_FROM) {
        // Just past 0.75 this gives about 0.6; it reaches 0 at 0.9, and the clamp keeps it from
        // going negative for the rest of the run.
        water_->setVisibility(std::max(1 - (time - 0.65) * 4, 0.0));
    }
    CrossFadeTransition::draw(time);
}

void RippleTransition::release() {
    water_.reset();
    CrossFadeTransition::release();
}

} // namespace game
