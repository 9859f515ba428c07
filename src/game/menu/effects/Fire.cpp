#include "game/menu/effects/Fire.h"

#include "platform/display/Bitmap.h"

#include <numbers>

namespace game {
namespace {

/// A soft white oval for the fire to tint. Its long side lies along the direction in which it flies.
std::shared_ptr<platform::Bitmap> drawFireBlob() {
    constexpr double LENGTH = 22;
    constexpr double WIDTH = 9;
    constexpr double OPACITY = 0.7; // Many lie on one another, and should add up to a glow.
    const auto dot = platform::softDot(LENGTH / 2);
    auto blob = platform::Bitmap::create(LENGTH, WIDTH);
    blob->draw(*dot, platform::Matrix::scaling(1, WIDTH / LENGTH), OPACITY);
    return blob;
}

} // namespace

Fire::Fire(platform::Random& random) : Emitter(random, platform::SteadyCounter(60)) {
    using namespace platform;
    addInitializer(initializer::lifetime(2000, 3000));
    addInitializer(initializer::position(zone::disc({0, 0}, 3)));
    addInitializer(initializer::velocity(zone::ringSector({0, 0}, 10, 30, -std::numbers::pi, 0)));
    addInitializer(initializer::picture(drawFireBlob()));

    addAction(action::age());
    addAction(action::move());
    addAction(action::drag(1));
    addAction(action::accelerate(0, -30));
    addAction(action::colorOverLife({0xFFCC00, 1}, {0xCC0000, 0}));
    addAction(action::scaleOverLife(1, 1.2));
    addAction(action::faceVelocity());
}

} // namespace game
