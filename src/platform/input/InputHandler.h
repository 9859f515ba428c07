#pragma once

#include "platform/input/Events.h"

namespace platform {

enum class Cursor { Arrow, Hand, Text };

/// What a text field or a web view does with the input that no listener has prevented. Points are in the
/// node's units.
class InputHandler {
public:
    virtual ~InputHandler() = default;

    virtual Cursor cursor() const = 0;
    virtual void focusChanged(bool focused) = 0;
    virtual void pointerPressed(Point point) = 0;
    /// Also called beyond the node's edge, for as long as a press on it lasts.
    virtual void pointerMoved(Point point) = 0;
    virtual void pointerReleased(Point point) = 0;
    /// False leaves the wheel to pinch.
    virtual bool scroll(Point point, Point notches) = 0;
    virtual void keyPressed(const KeyEvent& event) = 0;
    virtual void textTyped(const std::string& text) = 0;
};

} // namespace platform
