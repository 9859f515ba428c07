#pragma once

#include "platform/display/Node.h"

namespace platform {

/// Water over a node. Its ripples spread and fade with each frame of the stage and displace the node's
/// pixels. Destroying it releases the node.
class Ripple {
public:
    /// `strength` is the largest displacement, and the ripples' grid is `scale` times coarser than the node.
    Ripple(std::shared_ptr<Node> node, double strength, double scale);
    Ripple(const Ripple&) = delete;
    Ripple& operator=(const Ripple&) = delete;
    ~Ripple();

    /// Starts a ripple `size` across at a point of the node; `strength` runs from 0 to 1.
    void start(Point center, double size, double strength);
    /// From 0 (still water) to 1.
    void setVisibility(double visibility);

private:
    void followStage();

    std::shared_ptr<Node> node_;
    std::shared_ptr<RippleField> field_;
    Connections stageChanges_;
    Connection stageFrames_;
};

} // namespace platform
