#pragma once

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <optional>

namespace platform {

class Bitmap;

/// One live particle of an emitter.
struct Particle {
    Point position;
    Point velocity; ///< Units a second.
    double scale = 1;
    double rotation = 0;             ///< Degrees, clockwise.
    Color color{0xFFFFFF};           ///< Multiplies the picture's channels and its alpha.
    std::shared_ptr<Bitmap> picture; ///< Drawn with its centre at `position`.
    std::optional<double> lifetime;  ///< Milliseconds.
    double energy = 1;               ///< Falls from 1 at birth to 0 at the end of the lifetime.
    bool dead = false;
};

} // namespace platform
