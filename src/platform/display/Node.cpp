/*
 * Holds the state that all kinds of node share and reports its changes up the tree. The setters
 * act only on a real difference, then call invalidatePlacement, or invalidateContent when the
 * node's own layer is out of date too; both lead to reportChange, which marks the ancestors.
 * Bounds and conversions of points are worked out on each call through a Placement. mask_ and
 * masked_ are the two ends of one link, which setMask and the destructor keep in step.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/Layer.h"
#include "platform/display/render/Placement.h"
#include "platform/input/HitTester.h"

#include <algorithm>
#include <cmath>

namespace platform {

Node::Node() = default;

Node::~Node() {
    // The mask may outlive this node, and its pointer back does not own anything, so it must be
    // cleared here. The mask can then be drawn as an ordinary node again, which is why it reports
    // a change.
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->invalidatePlacement();
    }
}

void Node::removeFromParent() {
    if (parent_) {
        // This may destroy the node, so nothing may touch its members afterwards.
        parent_->removeChild(*this);
    }
}

std::shared_ptr<Scope> Node::scope() const {
    return scope_ || !parent_ ? scope_ : parent_->scope();
}

void Node::setNumber(double& field, double value) {
    // NaN differs from everything, so the comparison alone would let it in.
    if (field != value && std::isfinite(value)) {
        field = value;
        invalidatePlacement();
    }
}

void Node::setX(double x) {
    setNumber(x_, x);
}

void Node::setY(double y) {
    setNumber(y_, y);
}

void Node::setZ(double z) {
    setNumber(z_, z);
}

void Node::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setScaleX(double scale) {
    setNumber(scaleX_, scale);
}

void Node::setScaleY(double scale) {
    setNumber(scaleY_, scale);
}

void Node::setScale(double scale) {
    setScale(scale, scale);
}

void Node::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setRotation(double degrees) {
    setNumber(rotation_, degrees);
}

void Node::setRotationX(double degrees) {
    setNumber(rotationX_, degrees);
}

void Node::setRotationY(double degrees) {
    setNumber(rotationY_, degrees);
}

Matrix Node::matrix() const {
    const Matrix turn = rotation_ == 0 ? Matrix{} : Matrix::rotation(rotation_);
    // Scaling the columns of the turn makes the scale act before it. With a rotation of 90 and
    // scaleX 2, the point (1, 0) lands 2 below the node's position.
    return {turn.a * scaleX_, turn.b * scaleX_, turn.c * scaleY_, turn.d * scaleY_, x_, y_};
}

Point Node::localToGlobal(Point point) const {
    return Placement::global(*this).map(point);
}

Point Node::globalToLocal(Point point) const {
    // When the placement cannot be undone at that point the answer is (0, 0), which a caller
    // cannot tell from the real origin.
    return Placement::global(*this).unmap(point).value_or(Point{});
}

Point Node::pointerPosition() const {
    return stage_ ? globalToLocal(stage_->input().pointer()) : Point{};
}

Rect Node::boundsUnder(const Placement& placement) const {
    Rect bounds = placement.mapBounds(contentBounds());
    for (const auto& child : children()) {
        // Each child is measured directly in the target space, which gives a tighter box than
        // mapping the box of a box.
        bounds = bounds.united(child->boundsUnder(placement.of(*child)));
    }
    return bounds;
}

Rect Node::localBounds() const {
    return boundsUnder(Placement());
}

Rect Node::bounds() const {
    return boundsUnder(Placement().of(*this));
}

Rect Node::globalBounds() const {
    return boundsUnder(Placement::global(*this));
}

Rect Node::boundsIn(const Node& space) const {
    return boundsUnder(Placement::between(*this, space));
}

double Node::width() const {
    return bounds().width;
}

double Node::height() const {
    return bounds().height;
}

void Node::setWidth(double width) {
    // Keeps the sign of the scale, so a mirrored node stays mirrored: with a local width of 50 and
    // scaleX -1, a width of 100 gives -2. A local width of 0 makes the quotient infinite or NaN,
    // and setNumber ignores it.
    setScaleX(std::copysign(width / localBounds().width, scaleX_));
}

void Node::setHeight(double height) {
    setScaleY(std::copysign(height / localBounds().height, scaleY_));
}

void Node::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        invalidatePlacement();
    }
}

void Node::setAlpha(double alpha) {
    setNumber(alpha_, alpha);
}

void Node::setBlendMode(BlendMode mode) {
    if (blendMode_ != mode) {
        blendMode_ = mode;
        invalidatePlacement();
    }
}

void Node::setColorTransform(const ColorTransform& transform) {
    if (colorTransform_ != transform) {
        colorTransform_ = transform;
        // The colours are worked into the layer's pixels, so the layer must be made again; a new
        // alpha only needs the placement reported.
        invalidateContent();
    }
}

void Node::setFilters(Filters filters) {
    if (filters_ != filters) {
        filters_ = std::move(filters);
        invalidateContent();
    }
}

void Node::setMask(std::shared_ptr<Node> mask) {
    if (mask_ == mask || mask.get() == this) {
        return;
    }
    if (mask_) {
        mask_->masked_ = nullptr;
        mask_->invalidatePlacement();
    }
    mask_ = std::move(mask);
    if (mask_) {
        if (mask_->masked_) {
            // A node can mask only one other. The former owner has to let go before masked_ is set
            // below, because its setMask clears that pointer. mask_ already holds the new mask, so
            // it survives the release.
            mask_->masked_->setMask(nullptr);
        }
        mask_->masked_ = this;
        mask_->invalidatePlacement();
    }
    invalidatePlacement();
}

void Node::setClipRect(const std::optional<Rect>& rect) {
    if (clipRect_ != rect) {
        clipRect_ = rect;
        invalidatePlacement();
    }
}

bool Node::hitTest(Point global) const {
    return HitTester(global).covers(*this, Placement::global(*this));
}

void Node::traceContent(Canvas& canvas) const {
    canvas.trace(Path::rect(contentBounds()));
}

bool Node::hasEffects() const {
    // A default colour matrix counts as no change, so it does not cost a layer by itself.
    const auto changesPixels = [](const Filter& filter) { return filter != Filter(ColorMatrixFilter{}); };
    return ripple_ || colorTransform_ != ColorTransform{} ||
           std::any_of(filters_.begin(), filters_.end(), changesPixels);
}

void Node::invalidateContent() {
    invalidateLayer();
    invalidatePlacement();
}

void Node::invalidateLayer() {
    if (layer_) {
        layer_->invalidate();
    }
}

void Node::invalidatePlacement() {
    reportChange();
    // A change inside a mask alters what the masked node shows, but reportChange stops at the
    // mask, which does not count as shown. So the masked node is told separately, for this node
    // and each ancestor that is a mask. Calling reportChange there, and not this method, keeps
    // nodes that mask each other from recursing without end.
    for (const Node* node = this; node; node = node->parent_) {
        if (node->masked_) {
            node->masked_->reportChange();
        }
    }
}

void Node::reportChange() {
    changed_ = true;
    for (Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // The marks are set before the test for visibility, so a hidden ancestor is marked too and
        // its layer is not stale when it shows again.
        ancestor->descendantChanged_ = true;
        ancestor->invalidateLayer();
        // A hidden node has reported its hiding, and will report when it shows again.
        if (!ancestor->shows()) {
            break;
        }
    }
}

} // namespace platform
