#pragma once

#include "platform/display/Geometry.h"

namespace platform {

class Node;
class Placement;
struct RenderCounters;

/// Draws ahead the layers of nodes that have never been drawn, a share of pixels at a time, so that a screen
/// of many texts and filters is drawn over a few frames rather than in one. Layers that are drawn again, for
/// a change or a zoom, are left to the frame that shows them.
class LayerPreparer {
public:
    /// `shown` is the part of the frame that shows nodes. `counters` may be null.
    LayerPreparer(const PixelRect& shown, RenderCounters* counters) : shown_(shown), counters_(counters) {}

    /// Draws, in paint order, the layers that wait and fit within `share` pixels together; the first alone
    /// may be larger. Gives the pixels of the layers that still wait.
    long long prepare(const Node& stage, const Placement& view, long long share);

private:
    void visit(const Node& node, const Placement& placement);

    PixelRect shown_;
    RenderCounters* counters_;
    long long share_ = 0;
    long long drawn_ = 0;
    long long waiting_ = 0;
};

} // namespace platform
