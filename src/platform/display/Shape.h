/*
 * Joins a `Graphics` to the node tree: callers draw through `graphics()`, and the overridden
 * content hooks answer from the same object.
 */
#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/Node.h"

namespace platform {

/// A node that shows a vector drawing.
class Shape : public Node {
public:
    Shape();

    NodeKind kind() const override { return NodeKind::Shape; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    Rect contentBounds() const override;
    bool contentCovers(Point local) const override;
    void paintContent(Canvas& canvas) const override;
    void traceContent(Canvas& canvas) const override;

private:
    // Holds a callback that captures this node's address, so it must not outlive the node.
    Graphics graphics_;
};

} // namespace platform
