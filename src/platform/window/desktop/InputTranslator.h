#pragma once

#include "platform/input/TouchTracker.h"

#include <SDL.h>

namespace platform {

class Stage;

/// Turns a window's mouse, touch and keyboard events into the input of its stage.
///
/// The left button is the pointer, and a drag with the right button pans.
class InputTranslator {
public:
    explicit InputTranslator(Stage& stage);

    void setWindow(Size points, double pixelsPerPoint);
    void translate(const SDL_Event& event);

private:
    Point toStage(double x, double y) const;
    void translateMotion(const SDL_MouseMotionEvent& event);
    void translateButton(const SDL_MouseButtonEvent& event);
    void translateKey(const SDL_KeyboardEvent& event);
    void translateFinger(const SDL_TouchFingerEvent& event);

    Stage& stage_;
    TouchTracker touches_;
    Size points_;
    double pixelsPerPoint_ = 1;
    std::optional<Point> panningFrom_;
};

} // namespace platform
