#include "platform/particles/Actions.h"

#include "platform/loop/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::action {

namespace {

double overLife(const Particle& particle, double from, double to) {
    return std::lerp(to, from, particle.energy);
}

} // namespace

ParticleAction age() {
    return [](Particle& particle, double seconds, Random&) {
        if (particle.lifetime) {
            particle.energy = std::max(0.0, particle.energy - seconds * 1000 / *particle.lifetime);
            particle.dead = particle.dead || particle.energy == 0;
        }
    };
}

ParticleAction move() {
    return [](Particle& particle, double seconds, Random&) {
        particle.position.x += particle.velocity.x * seconds;
        particle.position.y += particle.velocity.y * seconds;
    };
}

ParticleAction accelerate(double x, double y) {
    return [=](Particle& particle, double seconds, Random&) {
        particle.velocity.x += x * seconds;
        particle.velocity.y += y * seconds;
    };
}

ParticleAction drag(double share) {
    return [=](Particle& particle, double seconds, Random&) {
        const double kept = std::max(0.0, 1 - share * seconds);
        particle.velocity.x *= kept;
        particle.velocity.y *= kept;
    };
}

ParticleAction drift(double x, double y) {
    return [=](Particle& particle, double seconds, Random& random) {
        particle.velocity.x += random.between(-x, x) * seconds;
        particle.velocity.y += random.between(-y, y) * seconds;
    };
}

ParticleAction dieOutside(Rect area) {
    return [=](Particle& particle, double, Random&) {
        particle.dead = particle.dead || !area.contains(particle.position);
    };
}

ParticleAction faceVelocity() {
    return [](Particle& particle, double, Random&) {
        particle.rotation = std::atan2(particle.velocity.y, particle.velocity.x) * 180 / std::numbers::pi;
    };
}

ParticleAction scaleOverLife(double from, double to) {
    return [=](Particle& particle, double, Random&) { particle.scale = overLife(particle, from, to); };
}

ParticleAction alphaOverLife(double from, double to) {
    return [=](Particle& particle, double, Random&) { particle.color.alpha = overLife(particle, from, to); };
}

ParticleAction colorOverLife(Color from, Color to) {
    return [=](Particle& particle, double, Random&) {
        const auto channel = [&](int first, int last) {
            return static_cast<std::uint32_t>(std::lround(overLife(particle, first, last)));
        };
        particle.color.rgb = channel(from.red(), to.red()) << 16 | channel(from.green(), to.green()) << 8 |
                             channel(from.blue(), to.blue());
        particle.color.alpha = overLife(particle, from.alpha, to.alpha);
    };
}

} // namespace platform::action
