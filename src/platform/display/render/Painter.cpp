/*
 * Draws a tree of nodes depth first, each node's content before its children, handing placement,
 * opacity and blending downwards. Each node passes through clipping, then its effects or kept
 * layer, then its content and children. Whatever the canvas cannot do in perspective is first
 * painted flat by a second `Painter` into a bitmap, which is then projected. `reach` and
 * `bareReach` foretell the space this takes and have to follow the same choices as the painting.
 */
#include "platform/display/render/Painter.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Layer.h"
#include "platform/display/render/PixelEffects.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Painter::paintStage(const Node& stage, const Placement& view) {
    // Only this painter culls. The painters of layers and flat copies work in pixels of their own,
    // with which `drawnBounds_` cannot be compared.
    culling_ = true;
    paintAlone(stage, view);
}

void Painter::paintAlone(const Node& node, const Placement& placement) {
    // Opacity and blending start afresh here, because a node's own are applied by its parent's
    // loop over the children.
    paintClipped(node, {placement});
}

void Painter::paintBare(const Node& node, const Placement& placement) {
    paintContentAndChildren(node, {placement});
}

bool Painter::flattens(const Node& node, const Placement& placement) {
    return node.hasEffects() || ((node.mask_ || node.clipRect_) && !placement.flat());
}

Rect Painter::reach(const Node& node, const Placement& placement) {
    if (!flattens(node, placement)) {
        return bareReach(node, placement);
    }
    // A flattened subtree is projected as one bitmap, so its box is measured in the node's own
    // units, where the filters' lengths count too, and mapped as a whole.
    return placement.mapBounds(reachOf(node.filters_, bareReach(node, Placement())));
}

Rect Painter::bareReach(const Node& node, const Placement& placement) {
    Rect bounds = placement.mapBounds(node.inkBounds());
    for (const auto& child : node.children()) {
        if (child->shows()) {
            const Placement childPlacement = placement.of(*child);
            const Rect whole = reach(*child, childPlacement);
            const auto& clip = child->clipRect_;
            // A mask is not taken into account, so the box may be larger than what shows, but not
            // smaller on its account.
            bounds = bounds.united(clip ? whole.intersected(childPlacement.mapBounds(*clip)) : whole);
        }
    }
    return bounds;
}

void Painter::paintClipped(const Node& node, const Inherited& inherited) {
    if ((node.mask_ || node.clipRect_) && !inherited.placement.flat()) {
        // The copy's placement is flat, so the call inside takes the canvas route below and does
        // not come back here.
        paintInDepth(reach(node, Placement()), inherited,
                     [&node](Painter& painter, const Inherited& flat) { painter.paintClipped(node, flat); });
        return;
    }
    // Both clips are declared out here so that they last until the node is painted. They surround
    // the effects as well, so a shadow that falls outside the mask is cut off.
    std::optional<Canvas::Clipping> byRectangle;
    if (node.clipRect_) {
        canvas_.setState({inherited.placement.matrix()});
        canvas_.trace(node.clipRect_->empty() ? Path() : Path::rect(*node.clipRect_));
        byRectangle.emplace(canvas_);
    }
    std::optional<Canvas::Clipping> byMask;
    if (node.mask_) {
        traceMask(*node.mask_, inherited.placement.ofMask(node));
        byMask.emplace(canvas_);
    }
    paintWithEffects(node, inherited);
}

void Painter::traceMask(const Node& mask, const Placement& placement) {
    // The state is set for each node, so that its outline is traced in its own place. Children
    // count even when they are hidden.
    canvas_.setState({placement.matrix()});
    mask.traceContent(canvas_);
    for (const auto& child : mask.children()) {
        traceMask(*child, placement.of(*child));
    }
}

// `LayerPreparer` asks the same question, so a layer drawn ahead is one that painting will use.
bool Painter::keepsLayer(const Node& node, const Placement& placement) {
    // Text would lose its sharpness if its kept pixels were turned. A picture in perspective needs a flat
    // copy in any case.
    const bool worthKeeping = placement.flat() ? node.costlyToPaint() && placement.matrix().axisAligned()
                                               : node.kind() == NodeKind::Picture;
    return node.hasEffects() || worthKeeping;
}

void Painter::paintWithEffects(const Node& node, const Inherited& inherited) {
    const Placement& placement = inherited.placement;
    if (!keepsLayer(node, placement)) {
        // A node that no longer qualifies, such as a text that begins to turn, gives its bitmap
        // back.
        node.layer_.reset();
        paintContentAndChildren(node, inherited);
        return;
    }
    if (!node.layer_) {
        node.layer_ = std::make_unique<Layer>();
    }
    node.layer_->update(node, placement.scale(), counters_);
    // Opacity falls on the finished layer as a whole, so overlapping children do not show through
    // each other. Without a layer it is multiplied into each child instead.
    drawPixels(node.layer_->pixels(), node.layer_->pixelsToUnits(), inherited);
}

void Painter::paintContentAndChildren(const Node& node, const Inherited& inherited) {
    if (inherited.placement.flat()) {
        canvas_.setState({inherited.placement.matrix(), inherited.alpha, inherited.blend});
        if (canvas_.shows(node.inkBounds())) {
            node.paintContent(canvas_);
        }
    } else {
        // Only the node's own content goes into this copy. Each child is projected by itself,
        // since it may lie in another plane.
        paintInDepth(node.inkBounds(), inherited, [&node](Painter& painter, const Inherited& flat) {
            painter.canvas_.setState({flat.placement.matrix()});
            node.paintContent(painter.canvas_);
        });
    }

    for (const auto& child : node.children()) {
        if (!child->shows() || (culling_ && child->drawnBounds_.intersected(canvas_.area()).empty())) {
            continue;
        }
        if (counters_) {
            ++counters_->nodesVisited;
        }
        // Opacities multiply, 0.5 within 0.5 giving 0.25, and one above 1 counts as 1. `Add`
        // passes down to the descendants until a bitmap of its own starts them afresh.
        paintClipped(*child, {inherited.placement.of(*child), inherited.alpha * std::min(child->alpha_, 1.0),
                              child->blendMode_ == BlendMode::Add ? Canvas::Blend::Add : inherited.blend});
    }
}

void Painter::paintInDepth(const Rect& bounds, const Inherited& inherited,
                           const std::function<void(Painter&, const Inherited&)>& paint) {
    const Point resolution = Layer::affordable(inherited.placement.scale(), bounds);
    const PixelRect box =
        PixelRect::enclosing({0, 0, bounds.width * resolution.x, bounds.height * resolution.y});
    // The bounds are stretched to fill the pixels exactly, so that the edges stay hard.
    const Matrix pixelsToUnits{bounds.width / box.width,   0,        0,
                               bounds.height / box.height, bounds.x, bounds.y};
    const auto unitsToPixels = pixelsToUnits.inverted();
    // Bounds without width or height have made the divisions above meaningless, so nothing may be
    // created from them.
    if (box.empty() || !unitsToPixels) {
        return;
    }
    const auto pixels = Bitmap::create(box.width, box.height);
    Canvas canvas(*pixels, box);
    Painter painter(canvas, counters_);
    paint(painter, {Placement(*unitsToPixels)});
    drawPixels(*pixels, pixelsToUnits, inherited);
}

void Painter::drawPixels(const Bitmap& pixels, const Matrix& pixelsToUnits, const Inherited& inherited) {
    const Placement placement = inherited.placement.after(pixelsToUnits);
    canvas_.setState({placement.matrix(), inherited.alpha, inherited.blend});
    if (placement.flat()) {
        canvas_.drawBitmap(pixels);
    } else {
        canvas_.projectBitmap(pixels, placement);
    }
}

} // namespace platform
