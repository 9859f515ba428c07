#pragma once

#include "platform/display/Color.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"
#include "platform/input/Events.h"
#include "platform/loop/Signal.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

class Canvas;
class Container;
class InputHandler;
class Layer;
class Placement;
class RippleField;
class Scope;
class Stage;

enum class NodeKind { Container, Picture, Shape, Text, Web };
enum class BlendMode { Normal, Add };

/// Something on the display. Nodes are made with `std::make_shared` and held by their parents.
///
/// A setter that changes nothing costs nothing. Setters of numbers ignore a value that is not finite.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    virtual NodeKind kind() const = 0;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree

    Container* parent() const { return parent_; }
    /// Null while the node is not on a stage.
    Stage* stage() const { return stage_; }
    /// Bottom first. Copy it before a walk that may change the tree.
    virtual std::span<const std::shared_ptr<Node>> children() const { return {}; }
    /// Destroys the node if nothing else holds it.
    void removeFromParent();

    /// The signals of this node and of its descendants are emitted inside `scope`.
    void setScope(std::shared_ptr<Scope> scope) { scope_ = std::move(scope); }
    /// That of the nearest node, from this one up, that has one.
    std::shared_ptr<Scope> scope() const;

    // Place: a node is scaled, then turned, then moved.

    double x() const { return x_; }
    double y() const { return y_; }
    /// Positive away from the eye.
    double z() const { return z_; }
    Point position() const { return {x_, y_}; }
    void setX(double x);
    void setY(double y);
    void setZ(double z);
    void setPosition(double x, double y);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setScale(double scaleX, double scaleY);

    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    /// Degrees about the horizontal axis: a positive turn takes the lower edge away from the eye.
    double rotationX() const { return rotationX_; }
    /// Degrees about the vertical axis: a positive turn brings the right edge towards the eye.
    double rotationY() const { return rotationY_; }
    void setRotation(double degrees);
    void setRotationX(double degrees);
    void setRotationY(double degrees);

    /// From the node's units to its parent's, leaving depth aside.
    Matrix matrix() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Where the pointer is, in the node's units; (0, 0) off the stage.
    Point pointerPosition() const;

    // Extent. Hidden children count; filters, masks and the clip rectangle do not.

    Rect localBounds() const;
    /// In the parent's units.
    Rect bounds() const;
    /// In the stage's units; off the stage, in those that the topmost ancestor is placed in.
    Rect globalBounds() const;
    /// In the units of any other node.
    Rect boundsIn(const Node& space) const;

    /// The size of `bounds()`. Setting it changes the scale, unless the kind of node says otherwise.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Look

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Kept as given; it is drawn as if held within 0 and 1.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    /// Descendants are blended in the same way.
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    /// Applied before the filters, so that a glow keeps its colour around a tinted node.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform);
    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters);

    /// Only what lies within the mask's outline (a shape's fills, a picture's box) shows and takes the
    /// pointer. The mask is not drawn. A sibling counts where it stands, and any other node as if it were a
    /// child of this one.
    const std::shared_ptr<Node>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Node> mask);
    /// The same for a rectangle in the node's units.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(const std::optional<Rect>& rect);

    // Input. Pictures and shapes are never targets: their container is. Containers, text fields and web
    // views are, whatever their opacity.

    /// When off, the node is no target, though its children still may be.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Shows the hand while the pointer is over the node or a descendant.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool shown) { handCursor_ = shown; }
    /// Whether the node or a visible descendant covers a point of the stage.
    bool hitTest(Point global) const;

    Signal<PointerEvent&> pointerOver;
    Signal<PointerEvent&> pointerOut;
    Signal<PointerEvent&> pointerMoved;
    Signal<PointerEvent&> pointerDown;
    Signal<PointerEvent&> pointerUp;
    Signal<PointerEvent&> clicked;
    Signal<WheelEvent&> wheelTurned;
    Signal<PinchEvent&> pinched;
    Signal<PanEvent&> panned;
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    Signal<TextEvent&> textTyped;
    Signal<> focusGained;
    Signal<> focusLost;
    /// Both reach every node of the subtree, parents first, once the tree has changed.
    Signal<> addedToStage;
    Signal<> removedFromStage;

protected:
    Node();

    // What a kind of node provides. "Content" is what the node draws itself, beneath its children.

    virtual Rect contentBounds() const { return {}; }
    virtual bool contentCovers(Point local) const { return contentBounds().contains(local); }
    /// The part of the content's bounds in which anything shows.
    virtual Rect inkBounds() const { return contentBounds(); }
    virtual void paintContent(Canvas&) const {}
    /// Whether the content's pixels are worth keeping from one frame to the next.
    virtual bool costlyToPaint() const { return false; }
    /// Adds the content's outline to the canvas's path, for use as a mask.
    virtual void traceContent(Canvas& canvas) const;
    /// The pixels per unit beyond which the content gains no detail; none for outlines and text.
    virtual std::optional<double> contentDensity() const { return std::nullopt; }
    /// The node has joined or left a stage. It must not change the tree or emit anything.
    virtual void stageChanged() {}
    /// Has the node drawn again.
    void invalidateContent();

    /// A node that has one takes the focus when it is pressed.
    virtual InputHandler* inputHandler() { return nullptr; }

private:
    friend class Container;
    friend class DamageTracker;
    friend class HitTester;
    friend class InputRouter;
    friend class Layer;
    friend class LayerPreparer;
    friend class Painter;
    friend class Placement;
    friend class Ripple;
    friend class Stage;

    void setNumber(double& field, double value);
    /// For a change that leaves the node's own pixels as they are.
    void invalidatePlacement();
    void invalidateLayer();
    /// Tells the ancestors, as far as the change can be seen.
    void reportChange();
    bool inDepth() const { return z_ != 0 || rotationX_ != 0 || rotationY_ != 0; }
    bool shows() const { return visible_ && alpha_ > 0 && masked_ == nullptr; }
    /// Whether the subtree is drawn into a layer, whose pixels are then worked on.
    bool hasEffects() const;
    Rect boundsUnder(const Placement& placement) const;

    std::string name_;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::shared_ptr<Scope> scope_;

    double x_ = 0;
    double y_ = 0;
    double z_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double rotationX_ = 0;
    double rotationY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    ColorTransform colorTransform_;
    Filters filters_;
    std::optional<Rect> clipRect_;
    std::shared_ptr<Node> mask_;
    Node* masked_ = nullptr; ///< The node whose mask this one is.
    std::shared_ptr<RippleField> ripple_;

    bool changed_ = true;
    bool descendantChanged_ = false;
    PixelRect drawnBounds_; ///< What the subtree covers in the stage's frame.
    mutable std::unique_ptr<Layer> layer_;
};

} // namespace platform
