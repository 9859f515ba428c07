#pragma once

#include "platform/display/Container.h"

#include <memory>

namespace game {

class GameManager;
struct Services;

/// The game's main screen. On reaching the stage it starts the game manager and makes the play.
class Main : public platform::Container {
public:
    explicit Main(Services& services);

private:
    void start();
    void readExternalScenes();
    void begin();
    void deactivated();
    void activated();

    Services& services_;
    std::shared_ptr<GameManager> gameManager_;
    double activeFrameRate_ = 0;
    platform::Connection arrival_;
    platform::Connection sceneLoad_;
    platform::Connections lifeCycle_;
};

} // namespace game
