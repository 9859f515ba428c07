/*
 * Makes each zone a closure that holds its shape by value, so that it may outlive the call that
 * made it, and takes any chance from the `Random` given at each use.
 */
#include "platform/particles/Zones.h"

#include "platform/loop/Random.h"

#include <cmath>
#include <numbers>

namespace platform::zone {

Zone point(Point point) {
    return [point](Random&) { return point; };
}

Zone line(Point from, Point to) {
    return [from, to](Random& random) {
        const double way = random.next();
        return Point{std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)};
    };
}

Zone disc(Point center, double radius) {
    return ringSector(center, 0, radius, 0, 2 * std::numbers::pi);
}

Zone ringSector(Point center, double innerRadius, double outerRadius, double fromAngle, double toAngle) {
    // With radii 0 and 10 the draw lies between 0 and 100. A quarter of the draws are below 25,
    // thus nearer than 5, and that inner disc has a quarter of the area.
    return [=](Random& random) {
        // Drawing the square of the distance spreads the points evenly over the area.
        const double distance =
            std::sqrt(random.between(innerRadius * innerRadius, outerRadius * outerRadius));
        const double angle = random.between(fromAngle, toAngle);
        return Point{center.x + distance * std::cos(angle), center.y + distance * std::sin(angle)};
    };
}

} // namespace platform::zone
