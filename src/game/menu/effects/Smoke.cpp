/*
 * Sets up an emitter whose puffs leave in a narrow upward cone and grow fifteenfold while they
 * fade.
 */
#include "game/menu/effects/Smoke.h"

#include <numbers>

namespace game {

Smoke::Smoke(platform::Random& random) : Emitter(random, platform::SteadyCounter(10)) {
    using namespace platform;
    using std::numbers::pi;
    addInitializer(initializer::lifetime(11'000, 12'000));
    // From about -103 to -77 degrees: centred on straight up, as y grows downwards.
    addInitializer(initializer::velocity(zone::ringSector({0, 0}, 30, 40, -4 * pi / 7, -3 * pi / 7)));
    addInitializer(initializer::picture(softDot(6)));

    addAction(action::age());
    addAction(action::move());
    addAction(action::drag(0.01));
    addAction(action::scaleOverLife(1, 15));
    addAction(action::alphaOverLife(0.15, 0));
    addAction(action::drift(15, 15));
}

} // namespace game
