#pragma once

#include "game/qmgameapi/EventDispatcher.h"
#include "game/qmgameapi/HostLink.h"
#include "game/qmgameapi/Protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Stage;
}

namespace game {

class CoinsAPI;
class QMGameAPI;

/// What a game says to its host, and where it listens to the host's notices. `QMGameAPI::create` makes it.
class ProtocolObject : private EventDispatcher {
public:
    using Text = const std::string&;

    /// Throws unless `api` is creating it.
    ProtocolObject(QMGameAPI& api, platform::Stage& stage, std::string gameId);

    platform::Stage& stage() const { return stage_; }
    const CoinsAPI& coins() const;

    /// The game's half of the handshake. Whichever half comes second completes it.
    void gameReady();
    bool isContainerReady() const { return host_.hostReady(); }

    // Listeners. Each is recorded, so that the host's dispose step can remove it.
    void addEventListener(Text type, const EventListener& listener, EventPhase phase = EventPhase::Target,
                          int priority = 0, Reference reference = Reference::Strong);
    void removeEventListener(Text type, const EventListener& listener, EventPhase phase = EventPhase::Target);
    /// Removes the listener and leaves its records.
    void removeSuperListener(Text type, const EventListener& listener, EventPhase phase = EventPhase::Target);
    using EventDispatcher::dispatchEvent;
    using EventDispatcher::hasEventListener;

    // Commands. They throw until the host is ready.
    void log(Text line) { send(protocol::CMD_LOG, {line}); }
    void showMoreGames() { send(protocol::CMD_SHOW_MORE_GAMES); }
    void requestPause() { send(protocol::CMD_PAUSE_GAME); }
    void requestResume() { send(protocol::CMD_RESUME_GAME); }
    /// The host has shut the game down by the time that this returns.
    void requestQuit() { send(protocol::CMD_QUIT_GAME); }
    void changeProfile() { send(protocol::CMD_CHANGE_PROFILE); }
    void setFrameRate(double framesPerSecond) { send(protocol::CMD_SET_FRAME_RATE, {framesPerSecond}); }
    void setStageQuality(Text quality) { send(protocol::CMD_SET_STAGE_QUALITY, {quality}); }
    void openAppPurchagePage(Text package) { send(protocol::CMD_OPEN_APP_PURCHASE_PAGE, {package}); }
    void showAd(double x, double y) { send(protocol::CMD_SHOW_AD, {x, y}); }
    void removeAd() { send(protocol::CMD_REMOVE_AD); }
    void showNextAd() { send(protocol::CMD_SHOW_NEXT_AD); }
    void customCommand(Text command) { send(protocol::CMD_CUSTOM, {command}); }
    void showLeaderboard(Text board) { send(protocol::CMD_SHOW_LEADERBOARD, {board}); }
    /// Throws for a type that is none of the three stat types.
    void submitStat(Text name, std::int32_t value, bool flag = true, Text type = protocol::STAT_TYPE_MAX);

    // Direct calls. They never throw; without an answer they give false or none.
    bool isPackageInstalled(Text package);
    bool usingGameServices() { return host_.apiCall("usingGameServices").toFlag(); }
    std::optional<std::string> getGameServicesName() { return host_.apiCallForText("getGameServicesName"); }
    void displayScoreboard(Text board) { host_.apiCall("displayScoreboard", {board}); }
    void hideScoreboard() { host_.apiCall("hideScoreboard"); }
    void submitScore(Text board, double score, Text text) {
        host_.apiCall("submitScore", {board, score, text});
    }
    void grantAchievement(Text id) { host_.apiCall("grantAchievement", {id}); }
    void showAchievements() { host_.apiCall("showAchievements"); }
    bool hasAchievement(Text id) { return host_.apiCall("hasAchievement", {id}).toFlag(); }
    void initChartBoost(Text first, Text second) { host_.apiCall("initChartBoost", {first, second}); }
    void chartBoostShowInterstitial(Text location = "") {
        host_.apiCall("chartBoostShowInterstitial", {location});
    }
    void chartBoostShowMoreApps() { host_.apiCall("chartBoostShowMoreApps"); }
    void show3rdPartyAd(Text location = "", Text second = "") {
        host_.apiCall("showAdvertisement", {location, second});
    }
    std::optional<std::string> getFilePath(Text path) { return host_.apiCallForText("getFilePath", {path}); }
    std::optional<std::string> getConfigVariable(Text name) {
        return host_.apiCallForText("getConfigVariable", {name});
    }
    void initPocketChange(Text text) { host_.apiCall("initPocketChange", {text}); }
    void showRewardScreen() { host_.apiCall("showRewardScreen"); }
    void showShopScreen() { host_.apiCall("showShopScreen"); }
    void showMorePocketChangeGames() { host_.apiCall("showMorePocketChangeGames"); }
    void reportGameState(Text state) { host_.apiCall("reportGameState", {state}); }
    void showRewardsOverlay(Text first, Text second) { host_.apiCall("showRewardsOverlay", {first, second}); }
    void hideRewardsOverlay() { host_.apiCall("hideRewardsOverlay"); }

private:
    friend class QMGameAPI;

    /// The record of one registration.
    struct ListenerContainer {
        std::string type;
        EventListener::weak_type listener;
        EventPhase phase;
    };

    void completeHandshake();
    void dispose();
    void send(const char* command, platform::Value::List arguments = {});

    QMGameAPI& api_;
    const HostLink& host_;
    platform::Stage& stage_;
    std::string gameId_;
    std::vector<ListenerContainer> activeListeners_;
};

} // namespace game
