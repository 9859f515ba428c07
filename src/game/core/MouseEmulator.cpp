#include "game/core/MouseEmulator.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace game {

namespace {

using platform::Key;

constexpr double DEFAULT_STEP = 25;

/// One step along an axis, and one back for each edge that is passed: the pointer is not drawn to the edge.
double stepped(double position, int direction, double step, double extent) {
    if (direction != 0) {
        position += direction * step;
    }
    if (position < 0) {
        position += step;
    }
    return position > extent ? position - step : position;
}

} // namespace

MouseEmulator::MouseEmulator(Services& services)
    : services_(services), cursorImage_(std::make_shared<platform::Container>()) {
    services.mouseEmulator = this;
    listeners_ += services.actions.registerAction("setCursorPosition",
                                                  [this](const std::string& x, const std::string& y) {
                                                      moveTo({common::toNumber(x), common::toNumber(y)});
                                                  });
    listeners_ += services.runtime.scheduler().listen(
        services.runtime.stage().keyDown, [this](platform::KeyEvent& event) { keyDownHandler(event.key); });
}

MouseEmulator::~MouseEmulator() {
    if (services_.mouseEmulator == this) {
        services_.mouseEmulator = nullptr;
    }
}

void MouseEmulator::keyDownHandler(Key key) {
    // Any other key leaves even a pointer that an action put past an edge where it is.
    if (key != Key::Left && key != Key::Up && key != Key::Right && key != Key::Down && key != Key::Enter) {
        return;
    }
    const GameState& state = services_.state;
    const GameValue& amount = state.get("mouseEmulatedMoveAmount");
    const double step = amount.isSet() ? amount.toNumber() : DEFAULT_STEP;
    moveTo({stepped(xPos(), (key == Key::Right) - (key == Key::Left), step, state.nativeGameWidth),
            stepped(yPos(), (key == Key::Down) - (key == Key::Up), step, state.nativeGameHeight)});

    // A copy, for the target gives up its claim as it takes the click.
    if (const auto target = activeButton; target && key == Key::Enter) {
        target->registerClick(xPos(), yPos());
    }
}

void MouseEmulator::moveTo(platform::Point position) {
    mousePoint_ = position;
    cursorImage_->setPosition(position.x, position.y);
}

} // namespace game
