/*
 * Sets up flakes that have no lifetime and last until they leave a rectangle.
 */
#include "game/menu/effects/Snowfall.h"

namespace game {

Snowfall::Snowfall(platform::Random& random) : Emitter(random, platform::SteadyCounter(150)) {
    using namespace platform;
    addInitializer(initializer::picture(softDot(2)));
    addInitializer(initializer::position(zone::line({-5, -5}, {655, -5})));
    addInitializer(initializer::velocity(zone::point({0, 65})));
    addInitializer(initializer::scale(0.75, 2));

    addAction(action::move());
    // Reaches down to 470 and begins above the flakes' starting line at -5.
    addAction(action::dieOutside({-10, -10, 680, 480}));
    addAction(action::drift(20, 20));
}

} // namespace game
