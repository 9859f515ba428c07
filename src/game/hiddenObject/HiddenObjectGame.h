#pragma once

#include "platform/display/Container.h"

namespace game {

class HiddenObjectInterface;
struct Services;

/// Makes the play and offers it to the menus as the game element "hiddenObject". It shows nothing itself.
class HiddenObjectGame : public platform::Container {
public:
    explicit HiddenObjectGame(Services& services);

    HiddenObjectInterface& controller() const { return *controller_; }

private:
    std::shared_ptr<HiddenObjectInterface> controller_;
    platform::Connection endGame_;
};

} // namespace game
