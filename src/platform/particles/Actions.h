#pragma once

// Actions: what an emitter does to each live particle on every step.

#include "platform/particles/Particle.h"

#include <functional>

namespace platform {

class Random;

/// Given the time since the last step in seconds, the unit of velocities and accelerations.
using ParticleAction = std::function<void(Particle&, double seconds, Random&)>;

namespace action {

/// Lowers the energy of a particle that has a lifetime, and ends the particle with it.
ParticleAction age();
ParticleAction move();
ParticleAction accelerate(double x, double y);
/// Takes `share` of the velocity away in each second.
ParticleAction drag(double share);
/// An acceleration that is drawn anew on each step, up to `x` and `y` either way.
ParticleAction drift(double x, double y);
ParticleAction dieOutside(Rect area);
ParticleAction faceVelocity();

/// These go from one value at birth to the other at the end of the lifetime.
ParticleAction scaleOverLife(double from, double to);
ParticleAction alphaOverLife(double from, double to);
ParticleAction colorOverLife(Color from, Color to);

} // namespace action
} // namespace platform
