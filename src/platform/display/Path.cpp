/*
 * Builds outlines as a list of steps and measures them. The ready-made shapes are put together
 * from the same moveTo, lineTo, curveTo and close that callers use, and these return the path so
 * that calls can be chained. A step with a coordinate that is not finite is dropped whole, so
 * bounds can compare points without checking them.
 */
#include "platform/display/Path.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

namespace {

/// How far along its tangents a curve's control points lie to follow a quarter circle.
constexpr double ARC_CONTROL = 0.5522847498;

bool finite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

Path rounded(const Rect& rect, double rx, double ry) {
    const double left = rect.x;
    const double top = rect.y;
    const double right = rect.right();
    const double bottom = rect.bottom();
    // Measured from the corner, not from the end of the curve: a radius of 10 gives about 4.48,
    // which leaves 5.52 along the tangent.
    const double cx = rx * (1 - ARC_CONTROL);
    const double cy = ry * (1 - ARC_CONTROL);
    Path path;
    path.moveTo({left + rx, top}).lineTo({right - rx, top});
    path.curveTo({right - cx, top}, {right, top + cy}, {right, top + ry}).lineTo({right, bottom - ry});
    path.curveTo({right, bottom - cy}, {right - cx, bottom}, {right - rx, bottom})
        .lineTo({left + rx, bottom});
    path.curveTo({left + cx, bottom}, {left, bottom - cy}, {left, bottom - ry}).lineTo({left, top + ry});
    path.curveTo({left, top + cy}, {left + cx, top}, {left + rx, top}).close();
    return path;
}

} // namespace

Path Path::rect(const Rect& rect) {
    Path path;
    // Finite sums prove that position and size are finite too. Without this test lineTo would drop
    // single corners and leave a wrong shape.
    if (finite({rect.right(), rect.bottom()})) {
        path.moveTo({rect.x, rect.y}).lineTo({rect.right(), rect.y});
        path.lineTo({rect.right(), rect.bottom()}).lineTo({rect.x, rect.bottom()}).close();
    }
    return path;
}

Path Path::roundedRect(const Rect& rect, double radius) {
    // The identity transform turns negative sides round: x 10 with width -4 becomes x 6 with width
    // 4.
    const Rect box = Matrix{}.mapBounds(rect);
    // Half the shorter side is the limit, so that corners meet but do not overlap: a radius of 50
    // on a 40 by 20 box becomes 10. A negative radius gives square corners.
    const double fitting = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    return rounded(box, fitting, fitting);
}

Path Path::ellipse(const Rect& box) {
    // With radii of half the box, the straight sides shrink to no length and four curves remain.
    return rounded(box, box.width / 2, box.height / 2);
}

Path Path::circle(Point center, double radius) {
    return ellipse({center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

Path& Path::moveTo(Point point) {
    if (finite(point)) {
        steps_.push_back({Verb::Move, {point}});
    }
    return *this;
}

Path& Path::lineTo(Point point) {
    if (finite(point)) {
        steps_.push_back({Verb::Line, {point}});
    }
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point end) {
    if (finite(control1) && finite(control2) && finite(end)) {
        steps_.push_back({Verb::Curve, {control1, control2, end}});
    }
    return *this;
}

Path& Path::close() {
    // Keeps a Close from coming first, since bounds starts from the point of the first step.
    if (!steps_.empty()) {
        steps_.push_back({Verb::Close});
    }
    return *this;
}

Rect Path::bounds() const {
    if (steps_.empty()) {
        return {};
    }
    Point low = steps_.front().points[0];
    Point high = low;
    for (const Step& step : steps_) {
        if (step.verb == Verb::Close) {
            continue;
        }
        // Control points count as well, so the box may be larger than the curve but never smaller.
        // A curve from (0, 0) to (10, 0) with controls (0, 10) and (10, 10) reaches 7.5, while the
        // box reaches 10.
        for (const Point point : std::span(step.points).first(step.verb == Verb::Curve ? 3 : 1)) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace platform
