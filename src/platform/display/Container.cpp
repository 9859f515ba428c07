/*
 * Keeps an ordered list of children, lowest first, and holds each child's parent and stage in step
 * with it. A move has two phases: the tree is changed completely while notices are gathered for
 * the child and its descendants, and then the signals go out. Listeners therefore meet a finished
 * tree and may change it again.
 */
#include "platform/display/Container.h"

#include "common/Error.h"
#include "platform/display/Scoped.h"
#include "platform/display/Stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace platform {

Container::Container() : graphics_([this] { invalidateContent(); }) {}

// Children may have other owners and outlive the container, so their plain pointers to it are
// cleared.
Container::~Container() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

const std::shared_ptr<Node>& Container::childAt(std::size_t index) const {
    if (index >= children_.size()) {
        throw common::Error(fmt::format("There is no child {} among {}", index, children_.size()));
    }
    return children_[index];
}

std::shared_ptr<Node> Container::childByName(std::string_view name) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name](const auto& child) { return child->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

std::optional<std::size_t> Container::childIndex(const Node& child) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&child](const auto& other) { return other.get() == &child; });
    if (found == children_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - children_.begin());
}

bool Container::contains(const Node& node) const {
    const Node* ancestor = &node;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->parent();
    }
    return ancestor != nullptr;
}

void Container::addChild(std::shared_ptr<Node> child) {
    addChildAt(std::move(child), children_.size());
}

// By value: the caller's pointer may be the one in the old parent's list, which detaching erases.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Container::addChildAt(std::shared_ptr<Node> child, std::size_t index) {
    if (!child) {
        throw common::Error("A child must not be null");
    }
    // Starting at this container catches the child being the container itself as well as one of
    // its ancestors, either of which would close a loop.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child.get()) {
            throw common::Error("A node cannot be a child of itself or of its descendant");
        }
    }

    const bool reordering = child->parent_ == this;
    Notices removed;
    if (reordering) {
        // The child fills one of the places itself, so the highest index is one less than the
        // count. With three children, index 3 means 2, and the top child stays put.
        if (childIndex(*child) == std::min(index, children_.size() - 1)) {
            return;
        }
        unlink(*child);
    } else if (child->parent_) {
        // The old parent's notices are held back until the child is in its new place.
        removed = child->parent_->detach(child);
    }

    // The limit is worked out afresh, since unlinking in a reorder has made the list one shorter.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     child);
    child->parent_ = this;
    child->invalidatePlacement();
    Notices added;
    if (stage_ && !reordering) {
        moveToStage(child, stage_, added);
    }

    // The listeners may destroy this container, so nothing below touches it.
    for (const Notice& notice : removed) {
        emitIn(notice.scope, notice.node->removedFromStage);
    }
    for (const Notice& notice : added) {
        // A listener told just before may have taken the node off the stage again.
        if (notice.node->stage_) {
            emitIn(notice.scope, notice.node->addedToStage);
        }
    }
}

void Container::removeChild(Node& child) {
    if (child.parent_ != this) {
        return;
    }
    for (const Notice& notice : detach(child.shared_from_this())) {
        emitIn(notice.scope, notice.node->removedFromStage);
    }
}

void Container::removeChildren() {
    // Locking gives null where no shared pointer owns the container yet, as in a constructor;
    // `shared_from_this` would throw there.
    const auto keepAlive = weak_from_this().lock();
    // Listeners may change the list during the loop. The copy keeps the iteration valid, and
    // `removeChild` passes over those that have already left.
    const auto snapshot = children_;
    for (auto child = snapshot.rbegin(); child != snapshot.rend(); ++child) {
        removeChild(**child);
    }
}

void Container::unlink(Node& child) {
    // Even a child that was never drawn may be part of an ancestor's layer.
    child.invalidatePlacement();
    // Remembers where the child was last drawn, and empties the child's own record so that a new
    // parent does not count that area again.
    vacated_ = vacated_.united(std::exchange(child.drawnBounds_, {}));
    child.parent_ = nullptr;
    // The child must be in the list, as the index is used unchecked.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*childIndex(child)));
}

Container::Notices Container::detach(const std::shared_ptr<Node>& child) {
    Notices notices;
    if (stage_) {
        // Comes before `unlink`, so that the scopes are taken while the child still has its
        // parent.
        moveToStage(child, nullptr, notices);
    }
    unlink(*child);
    return notices;
}

// Goes from a node down to its descendants. The old stage's input forgets each node before the
// pointer to that stage is replaced.
void Container::moveToStage(const std::shared_ptr<Node>& node, Stage* stage, Notices& notices) {
    if (node->stage_) {
        node->stage_->input().forget(*node);
    }
    node->stage_ = stage;
    node->stageChanged();
    notices.push_back({node, node->scope()});
    for (const auto& child : node->children()) {
        moveToStage(child, stage, notices);
    }
}

void Container::setStageSilently(Stage* stage) {
    // The nodes still get their `stageChanged` call; only the signals are dropped, along with
    // these notices.
    Notices untold;
    for (const auto& child : children_) {
        moveToStage(child, stage, untold);
    }
    stage_ = stage;
}

void Container::setPerspective(const std::optional<Perspective>& perspective) {
    if (perspective_ != perspective) {
        perspective_ = perspective;
        invalidateContent();
    }
}

Rect Container::contentBounds() const {
    return graphics_.bounds();
}

bool Container::contentCovers(Point local) const {
    return graphics_.covers(local);
}

void Container::paintContent(Canvas& canvas) const {
    graphics_.paint(canvas);
}

void Container::traceContent(Canvas& canvas) const {
    graphics_.trace(canvas);
}

} // namespace platform
