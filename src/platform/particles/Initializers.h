#pragma once

// Initialisers: what an emitter does to each particle once, at its birth.

#include "platform/particles/Particle.h"
#include "platform/particles/Zones.h"

namespace platform {

using ParticleInitializer = std::function<void(Particle&, Random&)>;

namespace initializer {

/// Moves the particle away from its emitter by a point of the zone.
ParticleInitializer position(Zone zone);
/// The velocity is the vector from (0, 0) to a point of the zone.
ParticleInitializer velocity(Zone zone);
ParticleInitializer scale(double least, double most);
/// Milliseconds. It takes `action::age` to use the lifetime up.
ParticleInitializer lifetime(double least, double most);
ParticleInitializer picture(std::shared_ptr<Bitmap> picture);

} // namespace initializer

/// A circle of one colour that fades from opaque at its centre to nothing at its edge.
std::shared_ptr<Bitmap> softDot(double radius, std::uint32_t rgb = 0xFFFFFF);

} // namespace platform
