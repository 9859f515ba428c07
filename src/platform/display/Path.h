#pragma once

#include "platform/display/Geometry.h"

#include <array>
#include <vector>

namespace platform {

/// An outline of straight and curved pieces. A piece with a coordinate that is not finite is left out.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };

    struct Step {
        Verb verb = Verb::Close;
        std::array<Point, 3> points{}; ///< A curve's two control points and its end; else only the first.
    };

    /// A negative width or height reaches the other way.
    static Path rect(const Rect& rect);
    static Path roundedRect(const Rect& rect, double radius);
    static Path ellipse(const Rect& box);
    static Path circle(Point center, double radius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control1, Point control2, Point end);
    Path& close();

    const std::vector<Step>& steps() const { return steps_; }
    /// The box around all its points, control points included.
    Rect bounds() const;

private:
    std::vector<Step> steps_;
};

} // namespace platform
