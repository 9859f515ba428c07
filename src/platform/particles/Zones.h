#pragma once

// Zones: the shapes that start positions and velocities are drawn from.

#include "platform/display/Geometry.h"

#include <functional>

namespace platform {

class Random;

/// Gives a random one of its points.
using Zone = std::function<Point(Random&)>;

namespace zone {

Zone point(Point point);
Zone line(Point from, Point to);
Zone disc(Point center, double radius);
/// The angles are radians, clockwise from the right: -pi / 2 is straight up.
Zone ringSector(Point center, double innerRadius, double outerRadius, double fromAngle, double toAngle);

} // namespace zone
} // namespace platform
