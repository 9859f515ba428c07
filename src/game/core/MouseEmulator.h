#pragma once

#include "game/core/EmulatedMouseClickInterface.h"
#include "platform/display/Container.h"

#include <memory>

namespace game {

struct Services;

/// A pointer that is no mouse: a position that actions and the arrow keys move, and the one target that Enter
/// clicks. It draws nothing.
class MouseEmulator : public platform::Container {
public:
    /// Becomes `services.mouseEmulator`, registers "setCursorPosition" and listens to the stage's keys.
    explicit MouseEmulator(Services& services);
    ~MouseEmulator() override;

    double xPos() const { return mousePoint_.x; }
    double yPos() const { return mousePoint_.y; }
    platform::Point mousePoint() const { return mousePoint_; }
    /// Follows the position, for whoever wants to show a cursor. It is empty and not on the display.
    const std::shared_ptr<platform::Container>& cursorImage() const { return cursorImage_; }

    void keyDownHandler(platform::Key key);

    /// The claimed target, which the claim keeps alive. An item claims with
    /// `activeButton = {shared_from_this(), this}`.
    std::shared_ptr<EmulatedMouseClickInterface> activeButton;

private:
    void moveTo(platform::Point position);

    Services& services_;
    platform::Point mousePoint_;
    std::shared_ptr<platform::Container> cursorImage_;
    platform::Connections listeners_;
};

} // namespace game
