/*
 * Finds which pixels of the window must be painted again after the tree of nodes has changed.
 * `update` and `updateSubtree` call each other down the changed branches, renewing each visited
 * node's `drawnBounds_` and clearing its flags, while `add` gathers the damage into at most
 * `MAX_AREAS` rectangles that do not overlap. The bounds stored in one walk are the old places
 * that the next walk compares with.
 */
#include "platform/display/render/DamageTracker.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// Each area costs a walk of the tree and a copy to the window.
constexpr std::size_t MAX_AREAS = 12;
/// Pixels of room for smoothed edges and for the move to whole pixels.
constexpr double FRINGE = 2;

PixelRect covered(const Rect& bounds, const Placement& placement) {
    if (bounds.empty()) {
        return {};
    }
    // What is drawn by way of a bitmap may reach one of that bitmap's pixels further.
    const Point scale = placement.scale();
    // At a scale of 0.5, two pixels are 4 units, so the bounds grow by 5 units to each side before
    // they are mapped.
    const Rect widened = placement.flat() ? bounds.inflated(1, 1)
                                          : bounds.inflated(1 + FRINGE / scale.x, 1 + FRINGE / scale.y);
    return PixelRect::enclosing(placement.mapBounds(widened).inflated(FRINGE, FRINGE));
}

} // namespace

std::vector<PixelRect> DamageTracker::collect(Node& stage, const Placement& view,
                                              const std::vector<PixelRect>& carried) {
    for (const PixelRect& area : carried) {
        add(area);
    }
    update(stage, view, Ancestors::Unchanged);
    // Moving the list out leaves it empty for the next call.
    return std::move(areas_);
}

void DamageTracker::update(Node& node, const Placement& placement, Ancestors ancestors) {
    ++counters_.nodesVisited;
    const bool shows = node.shows();
    // Whatever changes inside a layer, or beneath a perspective, can move pixels anywhere in it.
    const bool wholly = node.changed_ || !shows || node.hasEffects() || !placement.flat();
    const PixelRect before = node.drawnBounds_;
    node.changed_ = false;
    node.descendantChanged_ = false;
    if (node.kind() == NodeKind::Container) {
        // Taken and emptied together, so the area is reported once.
        add(std::exchange(static_cast<Container&>(node).vacated_, {}));
    }

    if (!shows) {
        node.drawnBounds_ = {};
    } else if (Painter::flattens(node, placement)) {
        node.drawnBounds_ = covered(Painter::reach(node, Placement()), placement);
    } else {
        // Below a node that counts as a whole, children renew their bounds but report nothing,
        // since this node's old and new bounds take in theirs.
        node.drawnBounds_ = updateSubtree(node, placement, wholly ? Ancestors::Changed : ancestors);
    }
    if (node.clipRect_) {
        node.drawnBounds_ = node.drawnBounds_.intersected(covered(*node.clipRect_, placement));
    }

    if (wholly && ancestors == Ancestors::Unchanged) {
        // Both places need painting: the old one to show what was behind the node, the new one to
        // show the node.
        add(before);
        add(node.drawnBounds_);
    }
}

PixelRect DamageTracker::updateSubtree(Node& node, const Placement& placement, Ancestors ancestors) {
    PixelRect bounds = covered(node.inkBounds(), placement);
    for (const auto& child : node.children()) {
        // A child that is passed over still has valid bounds from an earlier walk, and they count
        // in the union below.
        if (ancestors == Ancestors::Changed || child->changed_ || child->descendantChanged_) {
            update(*child, placement.of(*child), ancestors);
        }
        bounds = bounds.united(child->drawnBounds_);
    }
    return bounds;
}

void DamageTracker::add(PixelRect area) {
    area = area.intersected(shown_);
    if (area.empty()) {
        return;
    }
    auto partner = std::find_if(areas_.begin(), areas_.end(),
                                [&area](const PixelRect& other) { return !area.intersected(other).empty(); });
    if (partner == areas_.end() && areas_.size() == MAX_AREAS) {
        const auto waste = [&area](const PixelRect& other) {
            // How much the other area would grow: two 10 by 10 squares with a gap of 10 between
            // them join to 30 by 10, which wastes 200 pixels.
            return area.united(other).area() - other.area();
        };
        partner =
            std::min_element(areas_.begin(), areas_.end(), [&waste](const auto& first, const auto& second) {
                return waste(first) < waste(second);
            });
    }
    if (partner == areas_.end()) {
        areas_.push_back(area);
        return;
    }
    const PixelRect merged = area.united(*partner);
    areas_.erase(partner);
    // The union may touch areas that neither part did, so it is added afresh. Each round takes one
    // area out of the list, so this ends.
    add(merged);
}

} // namespace platform
