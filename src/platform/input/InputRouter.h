#pragma once

#include "platform/input/Events.h"
#include "platform/input/InputHandler.h"

#include <memory>
#include <string>

namespace platform {

class Stage;

/// The one way by which input enters a stage, be it from a window, the driver or a test. It finds each
/// event's target, and keeps the hover and the focus. Positions are the stage's.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);

    void movePointer(Point position);
    void pressPointer(Point position);
    /// A release over the node that was pressed is a click too.
    void releasePointer(Point position);
    /// The pointer has left the window, or a touch has become a gesture: no click follows.
    void cancelPointer();
    /// Moves, presses and releases.
    void tap(Point position);

    /// Scrolls what is under the pointer if that can scroll, and otherwise pinches.
    void turnWheel(Point notches);
    /// Gestures go to the node under the pointer.
    void pinch(double factor);
    void pan(double offsetX, double offsetY);

    /// Keys go to the node that has the focus, or else to the stage. False if a listener prevented the
    /// default.
    bool pressKey(Key key, KeyModifiers modifiers = {});
    void releaseKey(Key key, KeyModifiers modifiers = {});
    void typeText(const std::string& text);

    /// Looks again at what lies under a pointer that has not moved, as the display may have.
    void refreshHover();

    /// Where the pointer was last seen.
    Point pointer() const { return pointer_; }
    Cursor cursor() const;

    std::shared_ptr<Node> focus() const { return focus_.lock(); }
    /// Null takes the focus away. A node that leaves the stage loses it without being told.
    void setFocus(const std::shared_ptr<Node>& node);

    /// For a node that leaves the stage.
    void forget(const Node& node);

private:
    std::shared_ptr<Node> targetUnderPointer() const;
    std::shared_ptr<Node> keyTarget() const;
    void hover(const std::shared_ptr<Node>& node);
    /// Runs `action` on the node's input handler, if it has one and is still on the stage.
    template <typename Action>
    void handle(const std::shared_ptr<Node>& node, Action action);

    Stage& stage_;
    Point pointer_;
    bool pointerInside_ = false;
    std::weak_ptr<Node> hovered_;
    std::weak_ptr<Node> pressed_;
    std::weak_ptr<Node> focus_;
};

} // namespace platform
