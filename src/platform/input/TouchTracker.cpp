/*
 * Passes a lone finger on as the pointer and turns two into pinches and pans. A second finger
 * cancels the press, and the gesture lasts until a finger touches an otherwise empty screen, so
 * the one left over after a pinch neither drags nor clicks.
 */
#include "platform/input/TouchTracker.h"

#include "platform/input/InputRouter.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace

void TouchTracker::touch(Finger finger, Point position) {
    fingers_[finger] = position;
    gesture_ = fingers_.size() > 1;
    if (gesture_) {
        input_.cancelPointer();
    } else {
        input_.pressPointer(position);
    }
}

void TouchTracker::move(Finger finger, Point position) {
    if (!fingers_.contains(finger)) {
        return;
    }
    const Point from = std::exchange(fingers_[finger], position);
    if (!gesture_) {
        input_.movePointer(position);
    } else if (fingers_.size() == 2) {
        const Point other =
            (fingers_.begin()->first == finger ? *fingers_.rbegin() : *fingers_.begin()).second;
        // Fingers on one point would give a division by zero or a factor of 0. With the other
        // finger at x = 0, a move from 100 to 150 pinches by 1.5 and pans by 25.
        if (distance(other, from) > 0 && distance(other, position) > 0) {
            input_.pinch(distance(other, position) / distance(other, from));
        }
        // The point between the fingers moves half as far as one of them.
        input_.pan((position.x - from.x) / 2, (position.y - from.y) / 2);
    }
}

void TouchTracker::lift(Finger finger, Point position) {
    if (fingers_.erase(finger) > 0 && !gesture_) {
        input_.releasePointer(position);
        // A finger leaves nothing hovered behind.
        input_.cancelPointer();
    }
}

} // namespace platform
