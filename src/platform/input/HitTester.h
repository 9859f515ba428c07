#pragma once

#include "platform/display/render/Placement.h"

namespace platform {

class Node;

/// Finds what lies under one point of the stage.
class HitTester {
public:
    explicit HitTester(Point point) : point_(point) {}

    /// The topmost target in the subtree, or null.
    Node* target(Node& node, const Placement& placement) const;
    /// Whether the node or a visible descendant covers the point, be it a target or not.
    bool covers(const Node& node, const Placement& placement) const;

private:
    bool contentCovers(const Node& node, const Placement& placement) const;
    bool maskCovers(const Node& mask, const Placement& placement) const;
    bool clippedAway(const Node& node, const Placement& placement) const;

    Point point_;
};

} // namespace platform
