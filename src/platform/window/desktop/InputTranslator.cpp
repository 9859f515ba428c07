/*
 * Sorts each SDL event by type and passes it to the stage's input, with positions turned into
 * stage coordinates. Finger positions are first scaled to window points and reach the input by way
 * of touches_. Both conversions use the size and scale last given to setWindow, so that call must
 * come before the events of a new or resized window.
 */
#include "platform/window/desktop/InputTranslator.h"

#include "platform/display/Stage.h"

#include <utility>

namespace platform {

namespace {

// Escape and Android's back button share one Key, as do the two Enter keys. The rest are looked up
// by the name SDL gives them.
Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        return keyNamed(SDL_GetKeyName(code));
    }
}

} // namespace

InputTranslator::InputTranslator(Stage& stage) : stage_(stage), touches_(stage.input()) {}

void InputTranslator::setWindow(Size points, double pixelsPerPoint) {
    points_ = points;
    pixelsPerPoint_ = pixelsPerPoint;
}

Point InputTranslator::toStage(double x, double y) const {
    // SDL gives window points, but the view matrix maps the stage to pixels, so the scale comes
    // first: at 2 pixels per point, (100, 50) becomes pixel (200, 100). A view that cannot be
    // inverted is replaced by a default Matrix.
    return stage_.viewMatrix().inverted().value_or(Matrix{}).map({x * pixelsPerPoint_, y * pixelsPerPoint_});
}

void InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        translateMotion(event.motion);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translateButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        stage_.input().turnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        translateKey(event.key);
        break;
    case SDL_TEXTINPUT:
        stage_.input().typeText(event.text.text);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        translateFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void InputTranslator::translateMotion(const SDL_MouseMotionEvent& event) {
    const Point position = toStage(event.x, event.y);
    // The button state is checked too, so a release that never reached this window does not leave
    // later motion panning.
    if (panningFrom_ && (event.state & SDL_BUTTON_RMASK)) {
        // The pointer stays where the drag began, so that the whole drag reaches one target.
        const Point from = *std::exchange(panningFrom_, position);
        // Each motion pans by the step since the last one: a press at x 10 and motions to 15 and
        // 18 pan by 5, then 3.
        stage_.input().pan(position.x - from.x, position.y - from.y);
    } else {
        stage_.input().movePointer(position);
    }
}

void InputTranslator::translateButton(const SDL_MouseButtonEvent& event) {
    const Point position = toStage(event.x, event.y);
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_RIGHT) {
        panningFrom_ = pressed ? std::optional(position) : std::nullopt;
        // On release this lets the pointer catch up with where the drag ended.
        stage_.input().movePointer(position);
    } else if (event.button == SDL_BUTTON_LEFT && pressed) {
        stage_.input().pressPointer(position);
    } else if (event.button == SDL_BUTTON_LEFT) {
        stage_.input().releasePointer(position);
    }
}

void InputTranslator::translateKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    // Holding the back key must not back out of one screen after another.
    if (key == Key::Unknown || (key == Key::Back && event.repeat)) {
        return;
    }
    const KeyModifiers modifiers{.shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                                 .control = (event.keysym.mod & KMOD_CTRL) != 0};
    if (event.state == SDL_PRESSED) {
        stage_.input().pressKey(key, modifiers);
    } else {
        stage_.input().releaseKey(key, modifiers);
    }
}

void InputTranslator::translateFinger(const SDL_TouchFingerEvent& event) {
    // SDL reports fingers as fractions of the window, so 0.5 on a width of 400 points is 200, the
    // unit that toStage expects.
    const Point position = toStage(event.x * points_.width, event.y * points_.height);
    if (event.type == SDL_FINGERDOWN) {
        touches_.touch(event.fingerId, position);
    } else if (event.type == SDL_FINGERUP) {
        touches_.lift(event.fingerId, position);
    } else {
        touches_.move(event.fingerId, position);
    }
}

} // namespace platform
