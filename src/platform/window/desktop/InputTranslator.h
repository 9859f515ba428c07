#pragma once

#include "platform/display/Geometry.h"

#include <SDL.h>

#include <map>

namespace platform {

class Stage;

/// Turns a window's mouse, touch and keyboard events into the input of its stage.
///
/// The left button and a single finger are the pointer. A drag with the right button pans, and two fingers
/// pinch and pan.
class InputTranslator {
public:
    explicit InputTranslator(Stage& stage) : stage_(stage) {}

    void setWindow(Size points, double pixelsPerPoint);
    void translate(const SDL_Event& event);

private:
    Point toStage(double x, double y) const;
    void translateMotion(const SDL_MouseMotionEvent& event);
    void translateButton(const SDL_MouseButtonEvent& event);
    void translateKey(const SDL_KeyboardEvent& event);
    void translateFinger(const SDL_TouchFingerEvent& event);
    void moveGesture(SDL_FingerID finger, Point to);

    Stage& stage_;
    Size points_;
    double pixelsPerPoint_ = 1;
    std::optional<Point> panningFrom_;
    std::map<SDL_FingerID, Point> fingers_;
    bool gesture_ = false; ///< A second finger has come down since the screen was last untouched.
};

} // namespace platform
