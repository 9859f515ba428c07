/*
 * Builds the level controller, registers it under the name by which menus find it, and lets the
 * action "gameLevelEndGame" stop its clock.
 */
#include "game/hiddenObject/HiddenObjectGame.h"

#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/Services.h"
#include "game/hiddenObject/HiddenObjectInterface.h"

namespace game {

HiddenObjectGame::HiddenObjectGame(Services& services)
    : controller_(std::make_shared<HiddenObjectInterface>(services)) {
    services.assets.registerGameElement("hiddenObject", controller_);
    endGame_ = services.actions.registerAction("gameLevelEndGame", [this] { controller_->stopTimer(); });
}

} // namespace game
