#pragma once

#include "platform/display/render/Canvas.h"
#include "platform/display/render/Placement.h"

namespace platform {

class Node;
struct RenderCounters;

/// Walks a tree of nodes and draws it on a canvas.
class Painter {
public:
    /// `counters` may be null.
    Painter(Canvas& canvas, RenderCounters* counters) : canvas_(canvas), counters_(counters) {}

    /// Skips what the damage tracker has found to lie outside the canvas's area.
    void paintStage(const Node& stage, const Placement& view);
    /// A node without its own place, opacity and visibility.
    void paintAlone(const Node& node, const Placement& placement);
    /// The same without its effects, mask and clip rectangle: what its layer starts from.
    void paintBare(const Node& node, const Placement& placement);

    /// Whether the subtree is drawn into a bitmap of its own first.
    static bool flattens(const Node& node, const Placement& placement);
    /// Whether the node keeps the bitmap of its subtree from frame to frame.
    static bool keepsLayer(const Node& node, const Placement& placement);
    /// The box around all that `paintAlone` draws, before any clipping.
    static Rect reach(const Node& node, const Placement& placement);
    /// The box around all that `paintBare` draws.
    static Rect bareReach(const Node& node, const Placement& placement);

private:
    /// What a node hands down to its children.
    struct Inherited {
        Placement placement;
        double alpha = 1;
        Canvas::Blend blend = Canvas::Blend::Over;
    };

    void paintClipped(const Node& node, const Inherited& inherited);
    void paintWithEffects(const Node& node, const Inherited& inherited);
    void paintContentAndChildren(const Node& node, const Inherited& inherited);
    void traceMask(const Node& mask, const Placement& placement);
    /// Has `paint` draw flat what lies within `bounds`, and shows the result in perspective.
    void paintInDepth(const Rect& bounds, const Inherited& inherited,
                      const std::function<void(Painter&, const Inherited&)>& paint);
    void drawPixels(const Bitmap& pixels, const Matrix& pixelsToUnits, const Inherited& inherited);

    Canvas& canvas_;
    RenderCounters* counters_;
    bool culling_ = false;
};

} // namespace platform
