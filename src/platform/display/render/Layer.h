#pragma once

#include "platform/display/Geometry.h"

#include <memory>

namespace platform {

class Bitmap;
class Node;
struct RenderCounters;

/// The pixels of a subtree after its tint, filters and ripple. They are kept until something in the subtree
/// changes, or it is shown at a scale that calls for other pixels.
class Layer {
public:
    void invalidate() { stale_ = true; }
    /// `scale` is the target's pixels to a unit of the node, along each axis. `counters` may be null.
    void update(const Node& node, Point scale, RenderCounters* counters);

    /// False until the first `update`.
    bool drawn() const { return pixels_ != nullptr; }
    const Bitmap& pixels() const { return *pixels_; }
    const Matrix& pixelsToUnits() const { return pixelsToUnits_; }

    /// `resolution`, lowered if `bounds` would take too much memory at it.
    static Point affordable(Point resolution, const Rect& bounds);

private:
    /// None unless the subtree holds only pictures.
    static std::optional<double> pictureDensity(const Node& node);
    static bool holdsDepth(const Node& node);
    Point resolutionFor(Point scale) const;
    void draw(const Node& node, RenderCounters* counters);

    bool stale_ = true;
    Rect bounds_;
    std::optional<double> pictureDensity_;
    Point resolution_;
    Matrix pixelsToUnits_;
    std::shared_ptr<Bitmap> pixels_;
    std::shared_ptr<Bitmap> unrippled_;
};

} // namespace platform
