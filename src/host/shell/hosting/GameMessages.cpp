#include "host/shell/hosting/GameMessages.h"

#include "host/apis/QMGameDataAPI.h"
#include "host/extensions/RateBox.h"
#include "host/gameservices/GameServices.h"
#include "host/settings/Protocol.h"
#include "host/shell/GameWrapper.h"
#include "host/shell/hosting/Arguments.h"

#include <fmt/core.h>

#include <cmath>

namespace host {

void GameMessages::handle(const std::string& name, const std::string& gameId,
                          const Arguments& arguments) const {
    if (name == "customCommand") {
        onCustomCommand(arguments.text(0));
    } else if (name == protocol::CMD_LOG) {
        onLog(arguments.text(0));
    } else if (name == protocol::CMD_CHANGE_PROFILE) {
        hosting_.log("onChangeProfile function");
    } else if (name == protocol::CMD_SHOW_LEADERBOARD) {
        onShowLeaderboard(arguments.text(0));
    } else if (name == protocol::CMD_OPEN_APP_PURCHASE_PAGE) {
        hosting_.log(arguments.text(0));
        gameWrapper_.onOpenAppPurchasePage(arguments.text(0));
    } else if (name == protocol::CMD_SHOW_AD) {
        onShowAd(arguments);
    } else if (name == protocol::CMD_REMOVE_AD) {
        adverts_.removeBanner();
    } else if (name == protocol::CMD_SHOW_NEXT_AD) {
        adverts_.showNextAd();
    } else if (name == protocol::CMD_RECEIVE_STAT) {
        hosting_.log(fmt::format("Stat Received, Name:{} value:{} statType:{}", arguments.text(0),
                                 arguments.integer(1), arguments.text(3)));
    } else if (name == protocol::CMD_PAUSE_GAME || name == protocol::CMD_RESUME_GAME) {
        onPauseOrResume(name);
    } else if (name == protocol::CMD_GAME_READY) {
        hosting_.services.gameData.comboGameLoaded(gameId);
    } else if (name == protocol::CMD_QUIT_GAME) {
        hosting_.services.gameData.unloadComboGame();
        hosting_.log("Game Quit.");
    }
}

void GameMessages::onCustomCommand(const std::string& command) const {
    onLog("Custom Command:" + command);
    if (command == "show3rdpartyad") {
        adverts_.showAdvertisement("gameEndScreen");
    } else if (command == "incrementRateBox") {
        hosting_.services.rateBox.countEvent();
    }
}

void GameMessages::onLog(const std::string& text) const {
    hosting_.textDebug("Log From API:" + text);
    hosting_.log("API log:" + text);
}

void GameMessages::onShowLeaderboard(const std::string& boardId) const {
    hosting_.log("Show leaderboard command received for stat: " + boardId);
    if (auto* service = hosting_.gameServicesAPI()) {
        service->displayScoreboard(boardId);
    }
}

void GameMessages::onShowAd(const Arguments& point) const {
    const auto origin = gameWrapper_.gamePosition();
    const auto nearestPixel = [](double offset) { return std::floor(offset + 0.5); };
    adverts_.showBanner(
        {point.integer(0) + nearestPixel(origin.x), point.integer(1) + nearestPixel(origin.y)});
}

void GameMessages::onPauseOrResume(const std::string& request) const {
    const bool resuming = request == protocol::CMD_RESUME_GAME;
    if (hosting_.gameServices) {
        hosting_.gameServices->toggleTimer(resuming);
    }
    gameWrapper_.notifyGame(resuming ? protocol::CONTAINER_GAME_RESUMED : protocol::CONTAINER_GAME_PAUSING);
}

} // namespace host
