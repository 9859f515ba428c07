#pragma once

#include "host/shell/AppController.h"

namespace host {

/// Runs the app's one game. The app ends when the game quits.
class SingleAppController final : public AppController {
public:
    using AppController::AppController;

    void start() override { loadGame(GameWrapper::GAME_URL); }

private:
    void onGameQuit() override {
        AppController::onGameQuit();
        quitApp();
    }
};

} // namespace host
