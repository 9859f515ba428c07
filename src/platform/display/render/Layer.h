#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace platform {

class Bitmap;
class Node;
struct RenderCounters;

/// The pixels of a subtree after its tint, filters and ripple. A node keeps its layer until something in the
/// subtree changes, or it is shown at a scale that calls for other pixels.
class Layer {
public:
    /// `scale` is the target's pixels to a unit of the node, along each axis. `counters` may be null.
    Layer(const Node& node, Point scale, RenderCounters* counters);

    bool suits(Point scale) const;
    const Bitmap& pixels() const { return *pixels_; }
    const Matrix& pixelsToUnits() const { return pixelsToUnits_; }

    /// `resolution`, lowered if `bounds` would take too much memory at it.
    static Point affordable(Point resolution, const Rect& bounds);

private:
    /// None unless the subtree holds only pictures.
    static std::optional<double> pictureDensity(const Node& node);
    static bool holdsDepth(const Node& node);
    Point resolutionFor(Point scale) const;

    Rect bounds_;
    bool holdsDepth_; ///< What is seen in perspective changes with the place of every ancestor.
    std::optional<double> pictureDensity_;
    Point resolution_;
    Matrix pixelsToUnits_;
    std::shared_ptr<Bitmap> pixels_;
};

} // namespace platform
