#include "platform/input/HitTester.h"

#include "platform/display/Container.h"

#include <algorithm>

namespace platform {

Node* HitTester::target(Node& node, const Placement& placement) const {
    if (node.kind() != NodeKind::Container || !static_cast<Container&>(node).mouseChildren()) {
        if (!node.mouseEnabled_ || !covers(node, placement)) {
            return nullptr;
        }
        if (node.kind() != NodeKind::Picture && node.kind() != NodeKind::Shape) {
            return &node;
        }
        return node.parent_->mouseEnabled() ? node.parent_ : nullptr;
    }

    if (clippedAway(node, placement)) {
        return nullptr;
    }
    const auto children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->visible_ && !(*child)->masked_) {
            if (Node* found = target(**child, placement.of(**child))) {
                return found;
            }
        }
    }
    return node.mouseEnabled_ && contentCovers(node, placement) ? &node : nullptr;
}

bool HitTester::covers(const Node& node, const Placement& placement) const {
    const auto childCovers = [&](const auto& child) {
        return child->visible_ && !child->masked_ && covers(*child, placement.of(*child));
    };
    const auto children = node.children();
    return !clippedAway(node, placement) &&
           (contentCovers(node, placement) || std::any_of(children.begin(), children.end(), childCovers));
}

bool HitTester::contentCovers(const Node& node, const Placement& placement) const {
    const auto local = placement.unmap(point_);
    return local && node.contentCovers(*local);
}

bool HitTester::maskCovers(const Node& mask, const Placement& placement) const {
    const auto children = mask.children();
    return contentCovers(mask, placement) ||
           std::any_of(children.begin(), children.end(),
                       [&](const auto& child) { return maskCovers(*child, placement.of(*child)); });
}

bool HitTester::clippedAway(const Node& node, const Placement& placement) const {
    if (node.clipRect_) {
        const auto local = placement.unmap(point_);
        if (!local || !node.clipRect_->contains(*local)) {
            return true;
        }
    }
    return node.mask_ && !maskCovers(*node.mask_, placement.ofMask(node));
}

} // namespace platform
