/*
 * Turns pointer, wheel, gesture, key and text input into events that bubble from a target node
 * through its ancestors, and passes much of it on to the target's own input handler. Pointer input
 * finds its target by a hit test at the last position, key input by the focus. Hover, press and
 * focus are held weakly, so the router keeps no node alive. Listeners may change the display or
 * call back in, so these three are swapped before the events that tell of them, and looked at
 * again afterwards.
 */
#include "platform/input/InputRouter.h"

#include "platform/display/Scoped.h"
#include "platform/display/Stage.h"
#include "platform/input/HitTester.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

/// How much one notch of the wheel pinches.
constexpr double PINCH_PER_NOTCH = 1.1;

/// Sends `event` up from `target`, along the way that led there when it set out.
template <typename Event>
Event bubble(const std::shared_ptr<Node>& target, Signal<Event&> Node::*signal, Event event) {
    // The way is fixed and owned before the first listener runs, so one that removes a node
    // neither changes who hears the event nor destroys a node still to be visited. A null target
    // gives an empty way, and the event comes back unheard.
    std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<Scope>>> way;
    for (Node* node = target.get(); node; node = node->parent()) {
        way.emplace_back(node->shared_from_this(), node->scope());
    }
    event.target = target.get();
    for (const auto& [node, scope] : way) {
        emitIn(scope, (*node).*signal, event);
        if (event.stopped) {
            break;
        }
    }
    return event;
}

PointerEvent at(Point position) {
    return {{}, position};
}

} // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {}

template <typename Action>
void InputRouter::handle(const std::shared_ptr<Node>& node, Action action) {
    // Looked up at the moment of the call, as a listener that ran just before may have taken the
    // node off the stage.
    if (node && node->stage() == &stage_ && node->inputHandler()) {
        runIn(node->scope(), [&] { action(*node->inputHandler()); });
    }
}

std::shared_ptr<Node> InputRouter::targetUnderPointer() const {
    Node* target = HitTester(pointer_).target(stage_, Placement());
    // The stage stands in where nothing is hit, so the result is never null. The stage must be
    // owned by a shared_ptr for this.
    return (target ? target : &stage_)->shared_from_this();
}

std::shared_ptr<Node> InputRouter::keyTarget() const {
    return focus() ? focus() : stage_.shared_from_this();
}

void InputRouter::hover(const std::shared_ptr<Node>& node) {
    const auto previous = std::exchange(hovered_, node).lock();
    if (previous == node) {
        return;
    }
    if (previous) {
        bubble(previous, &Node::pointerOut, at(pointer_));
    }
    // A pointerOut listener may have moved the hover on or made the router forget the node, and
    // then pointerOver would be out of date.
    if (node && hovered_.lock() == node) {
        bubble(node, &Node::pointerOver, at(pointer_));
    }
}

void InputRouter::refreshHover() {
    if (pointerInside_) {
        hover(targetUnderPointer());
    }
}

void InputRouter::movePointer(Point position) {
    pointer_ = position;
    pointerInside_ = true;
    refreshHover();
    const auto target = hovered_.lock();
    if (!bubble(target, &Node::pointerMoved, at(position)).defaultPrevented) {
        // A pressed node keeps getting the moves after the pointer has left it, while the
        // pointerMoved event goes to the hovered node.
        const auto node = pressed_.expired() ? target : pressed_.lock();
        handle(node, [&](auto& handler) { handler.pointerMoved(node->globalToLocal(position)); });
    }
}

void InputRouter::pressPointer(Point position) {
    pointer_ = position;
    pointerInside_ = true;
    refreshHover();
    const auto target = targetUnderPointer();
    pressed_ = target;
    // The focus moves before pointerDown goes out, so preventing that default does not hold it
    // back. Focus listeners may remove the target, hence the stage check that follows.
    setFocus(target->inputHandler() ? target : nullptr);
    if (target->stage() && !bubble(target, &Node::pointerDown, at(position)).defaultPrevented) {
        handle(target, [&](auto& handler) { handler.pointerPressed(target->globalToLocal(position)); });
    }
}

void InputRouter::releasePointer(Point position) {
    pointer_ = position;
    refreshHover();
    const auto target = targetUnderPointer();
    // The press ends before the handler hears of it, so input sent from there finds nothing
    // pressed. The target was found earlier, so what the handler changes on the display does not
    // redirect pointerUp.
    const auto pressed = std::exchange(pressed_, {}).lock();
    handle(pressed, [&](auto& handler) { handler.pointerReleased(pressed->globalToLocal(position)); });
    bubble(target, &Node::pointerUp, at(position));
    if (target == pressed && target->stage()) {
        bubble(target, &Node::clicked, at(position));
    }
}

void InputRouter::cancelPointer() {
    const auto pressed = std::exchange(pressed_, {}).lock();
    // The handler gets its release at the last known position, but neither pointerUp nor clicked
    // goes out.
    handle(pressed, [&](auto& handler) { handler.pointerReleased(pressed->globalToLocal(pointer_)); });
    pointerInside_ = false;
    hover(nullptr);
}

void InputRouter::tap(Point position) {
    movePointer(position);
    pressPointer(position);
    releasePointer(position);
}

void InputRouter::turnWheel(Point notches) {
    const auto target = targetUnderPointer();
    bool used = bubble(target, &Node::wheelTurned, WheelEvent{at(pointer_), notches}).defaultPrevented;
    if (!used) {
        handle(target,
               [&](auto& handler) { used = handler.scroll(target->globalToLocal(pointer_), notches); });
    }
    // Two notches up give 1.1 * 1.1 = 1.21 and one down about 0.91; a purely sideways turn does
    // not pinch.
    if (!used && notches.y != 0) {
        pinch(std::pow(PINCH_PER_NOTCH, notches.y));
    }
}

void InputRouter::pinch(double factor) {
    bubble(targetUnderPointer(), &Node::pinched, PinchEvent{at(pointer_), factor, factor});
}

void InputRouter::pan(double offsetX, double offsetY) {
    bubble(targetUnderPointer(), &Node::panned, PanEvent{at(pointer_), offsetX, offsetY});
}

bool InputRouter::pressKey(Key key, KeyModifiers modifiers) {
    // Chosen once: a keyDown listener that moves the focus does not send this key to another
    // handler.
    const auto target = keyTarget();
    const KeyEvent event = bubble(target, &Node::keyDown, KeyEvent{{}, key, modifiers});
    if (!event.defaultPrevented) {
        handle(target, [&](auto& handler) { handler.keyPressed(event); });
    }
    return !event.defaultPrevented;
}

void InputRouter::releaseKey(Key key, KeyModifiers modifiers) {
    bubble(keyTarget(), &Node::keyUp, KeyEvent{{}, key, modifiers});
}

void InputRouter::typeText(const std::string& text) {
    const auto target = keyTarget();
    if (!bubble(target, &Node::textTyped, TextEvent{{}, text}).defaultPrevented) {
        handle(target, [&](auto& handler) { handler.textTyped(text); });
    }
}

Cursor InputRouter::cursor() const {
    const auto hovered = hovered_.lock();
    if (hovered && hovered->inputHandler()) {
        return hovered->inputHandler()->cursor();
    }
    for (const Node* node = hovered.get(); node; node = node->parent()) {
        if (node->handCursor()) {
            return Cursor::Hand;
        }
    }
    return Cursor::Arrow;
}

void InputRouter::setFocus(const std::shared_ptr<Node>& node) {
    const auto next = node && node->stage() == &stage_ ? node : nullptr;
    const auto previous = std::exchange(focus_, next).lock();
    if (previous == next) {
        return;
    }
    if (previous) {
        handle(previous, [](auto& handler) { handler.focusChanged(false); });
        emitIn(previous->scope(), previous->focusLost);
    }
    // The previous node's listeners may already have moved the focus elsewhere, and then this node
    // must not be told that it has it.
    if (next && focus() == next) {
        handle(next, [](auto& handler) { handler.focusChanged(true); });
        emitIn(next->scope(), next->focusGained);
    }
}

void InputRouter::forget(const Node& node) {
    // Only this very node is compared, so its descendants need calls of their own.
    for (std::weak_ptr<Node>* remembered : {&hovered_, &pressed_, &focus_}) {
        if (remembered->lock().get() == &node) {
            remembered->reset();
        }
    }
}

} // namespace platform
