/*
 * Turns a message name from the game into one call of a private handler, by way of a constant
 * table of names and member pointers. The handlers that need data read it by position from the
 * arguments, then pass the work on to the adverts, the game wrapper, the game services or the game
 * data. Nothing is remembered between messages, because the object holds only references to things
 * that others own.
 */
#include "host/shell/hosting/GameMessages.h"

#include "host/apis/QMGameDataAPI.h"
#include "host/extensions/RateBox.h"
#include "host/gameservices/GameServices.h"
#include "host/settings/Protocol.h"
#include "host/shell/GameWrapper.h"
#include "host/shell/hosting/Arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace host {

// One row of the table in handle(). The name is a view, so it must point at text that lives as
// long as the static table, as a constant does.
struct GameMessages::Entry {
    std::string_view name;
    Handler handler;
};

namespace {

/// The game's custom command has no constant of its own.
constexpr std::string_view CUSTOM_COMMAND = "customCommand";

} // namespace

void GameMessages::handle(const std::string& name, const std::string& gameId,
                          const Arguments& arguments) const {
    static constexpr Entry HANDLERS[] = {
        {CUSTOM_COMMAND, &GameMessages::onCustomCommand},
        {protocol::CMD_LOG, &GameMessages::onLog},
        {protocol::CMD_CHANGE_PROFILE, &GameMessages::onChangeProfile},
        {protocol::CMD_SHOW_LEADERBOARD, &GameMessages::onShowLeaderboard},
        {protocol::CMD_OPEN_APP_PURCHASE_PAGE, &GameMessages::onOpenAppPurchasePage},
        {protocol::CMD_SHOW_AD, &GameMessages::onShowAd},
        {protocol::CMD_REMOVE_AD, &GameMessages::onRemoveAd},
        {protocol::CMD_SHOW_NEXT_AD, &GameMessages::onShowNextAd},
        {protocol::CMD_RECEIVE_STAT, &GameMessages::onReceiveStat},
        {protocol::CMD_PAUSE_GAME, &GameMessages::onPauseOrResume},
        {protocol::CMD_RESUME_GAME, &GameMessages::onPauseOrResume},
        {protocol::CMD_GAME_READY, &GameMessages::onGameReady},
        {protocol::CMD_QUIT_GAME, &GameMessages::onQuitGame},
    };
    // The names are compared whole and with their case, row by row. "customCommand" stops at the
    // first row and runs onCustomCommand(), whereas "customcommand" reaches the end of the table
    // and runs nothing.
    const auto* entry = std::ranges::find(HANDLERS, name, &Entry::name);
    if (entry != std::end(HANDLERS)) {
        (this->*entry->handler)({name, gameId, arguments});
    }
}

void GameMessages::onCustomCommand(const Message& message) const {
    const auto command = message.arguments.text(0);
    // Logged before the command is examined, so a command that matches neither branch still leaves
    // a trace.
    log("Custom Command:" + command);
    if (command == "show3rdpartyad") {
        adverts_.showAdvertisement("gameEndScreen");
    } else if (command == "incrementRateBox") {
        hosting_.services.rateBox.countEvent();
    }
}

void GameMessages::onLog(const Message& message) const {
    log(message.arguments.text(0));
}

void GameMessages::onChangeProfile(const Message& /*message*/) const {
    hosting_.log("onChangeProfile function");
}

void GameMessages::onShowLeaderboard(const Message& message) const {
    const auto boardId = message.arguments.text(0);
    hosting_.log("Show leaderboard command received for stat: " + boardId);
    // The service may be null, and then the request ends with the log line above.
    if (auto* service = hosting_.gameServicesAPI()) {
        service->displayScoreboard(boardId);
    }
}

void GameMessages::onOpenAppPurchasePage(const Message& message) const {
    const auto packageName = message.arguments.text(0);
    hosting_.log(packageName);
    gameWrapper_.onOpenAppPurchasePage(packageName);
}

void GameMessages::onShowAd(const Message& message) const {
    const auto& point = message.arguments;
    const auto origin = gameWrapper_.gamePosition();
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
    // -3.
    const auto nearestPixel = [](double offset) { return std::floor(offset + 0.5); };
    // The point in the message counts from the game's own position, so that position is added to
    // place the banner. A point of 10 in a game at 100.6 gives 10 + 101 = 111.
    adverts_.showBanner(
        {point.integer(0) + nearestPixel(origin.x), point.integer(1) + nearestPixel(origin.y)});
}

void GameMessages::onRemoveAd(const Message& /*message*/) const {
    adverts_.removeBanner();
}

void GameMessages::onShowNextAd(const Message& /*message*/) const {
    adverts_.showNextAd();
}

void GameMessages::onReceiveStat(const Message& message) const {
    const auto& stat = message.arguments;
    // The type is read from position 3. Position 2 is passed over, so the positions here do not
    // run on.
    hosting_.log(fmt::format("Stat Received, Name:{} value:{} statType:{}", stat.text(0), stat.integer(1),
                             stat.text(3)));
}

void GameMessages::onPauseOrResume(const Message& message) const {
    // The table sends two names here, and the name alone tells them apart: whatever is not the
    // resume command counts as a pause.
    const bool resuming = message.name == protocol::CMD_RESUME_GAME;
    if (hosting_.gameServices) {
        hosting_.gameServices->toggleTimer(resuming);
    }
    // The answer goes to the game even where there are no game services whose timer could be
    // switched.
    gameWrapper_.notifyGame(resuming ? protocol::CONTAINER_GAME_RESUMED : protocol::CONTAINER_GAME_PAUSING);
}

void GameMessages::onGameReady(const Message& message) const {
    // The id comes with the message itself, not from its arguments.
    hosting_.services.gameData.comboGameLoaded(message.gameId);
}

void GameMessages::onQuitGame(const Message& /*message*/) const {
    hosting_.services.gameData.unloadComboGame();
    hosting_.log("Game Quit.");
}

// Text that the game supplied goes to both logs, each with its own prefix. Handlers that call
// hosting_.log() directly write to the console alone.
void GameMessages::log(const std::string& text) const {
    hosting_.textDebug("Log From API:" + text);
    hosting_.log("API log:" + text);
}

} // namespace host
