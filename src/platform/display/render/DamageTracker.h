#pragma once

#include "platform/display/render/Placement.h"

#include <vector>

namespace platform {

class Node;
struct RenderCounters;

/// Finds the parts of the frame that changes have touched. It follows only the branches in which something
/// changed, and brings each node's record of what it covers up to date.
class DamageTracker {
public:
    DamageTracker(const PixelRect& shown, RenderCounters& counters) : shown_(shown), counters_(counters) {}

    /// A few rectangles that do not overlap, which also cover `carried`: areas of an earlier frame that were
    /// not drawn.
    std::vector<PixelRect> collect(Node& stage, const Placement& view,
                                   const std::vector<PixelRect>& carried = {});

private:
    enum class Ancestors { Unchanged, Changed };

    void update(Node& node, const Placement& placement, Ancestors ancestors);
    PixelRect updateSubtree(Node& node, const Placement& placement, Ancestors ancestors);
    void add(PixelRect area);

    PixelRect shown_;
    RenderCounters& counters_;
    std::vector<PixelRect> areas_;
};

} // namespace platform
