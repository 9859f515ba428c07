#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <string_view>

namespace platform {

class Node;

/// What all input events share. An event goes to its target and then up through the target's ancestors to
/// the stage.
struct InputEvent {
    Node* target = nullptr; ///< Alive for as long as the event travels.
    bool stopped = false;
    bool defaultPrevented = false;

    /// The other listeners of the present node still hear the event; its ancestors do not.
    void stopPropagation() { stopped = true; }
    /// Keeps the target from acting on the event itself: typing, scrolling, or the wheel's pinch.
    void preventDefault() { defaultPrevented = true; }
};

/// A move, press, release or click of the mouse or a finger.
struct PointerEvent : InputEvent {
    Point position; ///< On the stage; `Node::globalToLocal` gives it in a node's units.
};

struct WheelEvent : PointerEvent {
    Point notches; ///< Positive to the right and away from the user.
};

/// One step of a pinch: the factors are relative to the step before.
struct PinchEvent : PointerEvent {
    double scaleX = 1;
    double scaleY = 1;
};

/// One step of a pan, in stage units.
struct PanEvent : PointerEvent {
    double offsetX = 0;
    double offsetY = 0;
};

/// The values are the key codes. A letter or a digit has the code of its capital in ASCII: `Key{'N'}`.
enum class Key {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Back = 0x01000016, ///< The device's back key; Escape on a desktop.
};

/// The key of a name such as "back", "enter", "left", "pageup", "n" or "7", in any case; else `Unknown`.
Key keyNamed(std::string_view name);

struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

struct KeyEvent : InputEvent {
    Key key = Key::Unknown;
    KeyModifiers modifiers;

    int keyCode() const { return static_cast<int>(key); }
};

/// Characters that were typed.
struct TextEvent : InputEvent {
    std::string text;
};

} // namespace platform
