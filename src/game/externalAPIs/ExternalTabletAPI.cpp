/*
 * Connects the game's named commands to the host's protocol object, and the host's events to game
 * actions. The constructor creates the protocol object, registers the listeners and then announces
 * the game. The host's ready event sets `ready_`, copies host settings into the game state and
 * starts the game, at once or after polling until it has loaded. Engine commands arrive in
 * `doAction`, which looks them up in the table built by `commands`. The game state is shared
 * ground: events write to it, and the advert and back-button logic reads it.
 */
#include "game/externalAPIs/ExternalTabletAPI.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/DataXML.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/externalAPIs/GameRoot.h"
#include "game/qmgameapi/QMGameAPI.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double GAME_CHECK_INTERVAL = 100;
// At an interval of 100, polling ends after 1,000,000 of the scheduler's time units; the game is
// then not started from here.
constexpr int MOST_GAME_CHECKS = 10'000;
// Applies only while the variable `showAdRate` is not set.
constexpr double DEFAULT_AD_RATE = 3;

/// A game 800 wide is centred on a stage of 1024.
constexpr double NARROW_GAME_WIDTH = 800;
// Half of the width left over: (1024 - 800) / 2 = 112.
constexpr double NARROW_GAME_X = 112;

constexpr const char* SHOW_PROMO = "showThimbledalePromo";
constexpr const char* EXECUTE_PROMO = "executeThimbledalePromo";

// One counted promotion: `id` is logged only when both the command and the offer match.
struct PromoStatistic {
    std::string_view command;
    std::string_view offer;
    std::int32_t id;
};

constexpr PromoStatistic PROMO_STATISTICS[] = {
    {SHOW_PROMO, "mainMenuOffer", 20},      {SHOW_PROMO, "winOffer", 21},
    {SHOW_PROMO, "storyOffer", 22},         {EXECUTE_PROMO, "mainMenuOfferExecute", 23},
    {EXECUTE_PROMO, "winOfferExecute", 24}, {EXECUTE_PROMO, "storyOfferExecute", 25},
};

/// The host's configuration variables that become game variables of the same names.
constexpr const char* HOST_VARIABLES[] = {"showLanternmoor", "showCobblefen", "showGiftizButtons"};

} // namespace

ExternalTabletAPI::ExternalTabletAPI(Services& services, QMGameAPI& api, GameRoot& main)
    : services_(services),
      api_(api),
      main_(main),
      gameID_("com.quillmarsh." + services.configuration.gameName()),
      commands_(commands()),
      emailForm_(services) {
    // The host places and scales the game.
    services.state.allowResize = false;
    if (services.state.nativeGameWidth == NARROW_GAME_WIDTH) {
        main.setX(NARROW_GAME_X);
    }
    // `create` comes first, since the next two steps use the protocol object. The listeners are in
    // place before `gameReady`, so that a prompt answer from the host is not missed.
    api.create(services.runtime.stage(), gameID_);
    listenToHost();
    api->gameReady();
}

void ExternalTabletAPI::doAction(const std::string& name, const std::string& argument,
                                 const std::vector<std::string>& rest) {
    // An unknown name is ignored, and a command that comes before the host is ready is not kept to
    // be run later.
    if (const auto command = commands_.find(name); ready_ && command != commands_.end()) {
        command->second({argument, rest});
    }
}

std::string ExternalTabletAPI::resolveUpdatePath(const std::string& path) {
    if (!ready_) {
        return path;
    }
    // Falls back to the given path when the host has no replacement for it.
    std::string resolved = api_->getFilePath(path).value_or(path);
    api_->log("loading:" + resolved);
    return resolved;
}

void ExternalTabletAPI::submitScore(double score, const std::string& leaderboard) {
    api_->submitScore(leaderboard, score, "");
}

// The handlers capture `this` and touch members only when run, so the table can be built in the
// initialiser list although `emailForm_` does not exist yet.
ExternalTabletAPI::Commands ExternalTabletAPI::commands() {
    using R = const Request&;
    return {
        {"naturalWin", [this](R) { api_->grantAchievement("naturalWin"); }},
        {"awardAchievement", [this](R request) { api_->grantAchievement(request.argument); }},
        {"reportGameState", [this](R request) { reportGameState(request.argument); }},
        {"moreGames", [this](R) { api_->showMoreGames(); }},
        {"quitGame", [this](R) { api_->requestQuit(); }},
        {"changeProfile", [this](R) { api_->changeProfile(); }},
        {"show3rdPartyAd", [this](R request) { api_->show3rdPartyAd(request.argument); }},
        {"checkLevelAds", [this](R) { checkLevelAds(); }},
        {"showAd",
         [this](R request) {
             // Calling `front()` on an empty vector is undefined, so NO_ARGUMENT takes the place
             // of a missing second argument.
             api_->showAd(common::toNumber(request.argument),
                          common::toNumber(request.rest.empty() ? NO_ARGUMENT : request.rest.front()));
         }},
        {"removeAd", [this](R) { api_->removeAd(); }},
        {"showNextAd", [this](R) { api_->showNextAd(); }},
        {"openAppPurchasePage", [this](R request) { api_.openAppPurchasePage(request.argument); }},
        {"customCommand", [this](R request) { api_->customCommand(request.argument); }},
        {"trackStat", [this](R request) { api_.gamedata->logStat(GameValue(request.argument).toInteger()); }},
        {SHOW_PROMO, [this](R request) { promote(SHOW_PROMO, request.argument); }},
        {EXECUTE_PROMO, [this](R request) { promote(EXECUTE_PROMO, request.argument); }},
        {"autoSubmitScore", [this](R) { submitScore(services_.state.score); }},
        {"submitLeaderboardScore",
         [this](R request) {
             // Submitted before the scoreboard is opened, and as a 32-bit integer, where
             // `autoSubmitScore` sends the number unchanged.
             submitScore(common::toInt32(services_.state.score), request.argument);
             api_->displayScoreboard(request.argument);
         }},
        {"showLeaderboard", [this](R request) { api_->displayScoreboard(request.argument); }},
        {"showRewardsScreen", [this](R) { api_->showRewardScreen(); }},
        {"showShopScreen", [this](R) { api_->showShopScreen(); }},
        {"showMorePocketChangeGames", [this](R) { api_->showMorePocketChangeGames(); }},
        {"saveEmail", [this](R) { emailForm_.submit(gameID_, api_.platform.value_or("")); }},
    };
}

// `actions` refers to the manager reached through `services_`, not to a local object, so the
// lambdas that capture it stay valid after this method returns.
void ExternalTabletAPI::listenToHost() {
    ActionManager& actions = services_.actions;
    listen(QMGameEvent::CONTAINER_READY, [this] { hostReady(); });
    listen(QMGameEvent::GAME_PAUSING, [this, &actions] {
        services_.state.saveProgress();
        actions.doAction("pauseGame;stopMusic;stopSounds");
    });
    // Nothing answers "resumeGame": a level stays paused until the player resumes it.
    listen(QMGameEvent::GAME_RESUMED, [&actions] { actions.doAction("resumeGame;resumeMusic"); });
    listen(QMGameEvent::GAME_QUITTING, [&actions] { actions.doAction("stopMusic;stopSounds"); });
    listen(QMGameEvent::SETTING_PLATFORM, [this] { copyPlatform(); });
    listen(QMGameEvent::USER_PRESSED_BACK_BUTTON, [this] { backButtonPressed(); });
    listen(QMGameEvent::PROFILE_CHANGED, [this] { copyPlayerName(); });
}

void ExternalTabletAPI::listen(const char* type, std::function<void()> reaction) {
    listeners_.push_back(
        makeEventListener([reaction = std::move(reaction)](const QMGameEvent&) { reaction(); }));
    // The registration is weak, so `listeners_` is what keeps the listener alive.
    api_->addEventListener(type, listeners_.back(), EventPhase::Target, 0, Reference::Weak);
}

void ExternalTabletAPI::hostReady() {
    GameState& state = services_.state;
    // Set before the rest, because `doAction` drops commands until then and `startup` may lead to
    // some.
    ready_ = true;
    copyPlayerName();
    copyPlatform();
    state.cheatsOn = "false";
    if (state.showStartAd.isTrue()) {
        api_->show3rdPartyAd();
    }
    startWhenLoaded();

    for (const char* name : HOST_VARIABLES) {
        // A variable the host does not configure keeps the value it has.
        if (const auto value = api_->getConfigVariable(name)) {
            state.set(name, *value);
        }
    }
    // The menus' rules know these only as texts.
    const auto setFlag = [&state](const char* name, bool flag) { state.set(name, flag ? "true" : "false"); };
    setFlag("showLeaderboardButtons", api_.config->showLeaderboardButtons);
    setFlag("showMoreGamesButtons", api_.config->showMoreGamesButtons);
    setFlag("showQuitButtons", api_.config->showQuitButtons);
}

void ExternalTabletAPI::startWhenLoaded() {
    if (main_.gameLoaded()) {
        main_.startup();
        return;
    }
    gameCheckTimer_ = services_.runtime.scheduler().every(GAME_CHECK_INTERVAL, [this] {
        if (main_.gameLoaded()) {
            // Cancelled before `startup`, so that no later check can start the game a second time.
            gameCheckTimer_.cancel();
            main_.startup();
        } else if (++gameChecks_ == MOST_GAME_CHECKS) {
            gameCheckTimer_.cancel();
        }
    });
}

void ExternalTabletAPI::copyPlatform() {
    services_.state.set("platform", api_.platform.value_or(""));
}

void ExternalTabletAPI::copyPlayerName() {
    services_.state.playerName = api_.playerName;
}

void ExternalTabletAPI::backButtonPressed() {
    GameState& state = services_.state;
    if (state.currentMenuScreen == "root") {
        api_->requestQuit();
    } else if (state.currentMenuScreen == "survival") {
        services_.actions.doAction("quitSurvival;showMainMenu");
    } else {
        // The scene and the running flag are reset before the menu action, so whatever that action
        // triggers already sees the new values.
        state.currentScene = 0;
        state.gameRunning = false;
        services_.actions.doAction("showMainMenu");
    }
}

void ExternalTabletAPI::reportGameState(const std::string& state) {
    api_->log("report game state:" + state);
    // The log takes any state, but only those listed in the protocol are reported.
    if (std::ranges::count(protocol::GAME_STATES, state) > 0) {
        api_->reportGameState(state);
    }
}

void ExternalTabletAPI::checkLevelAds() {
    const GameState& state = services_.state;
    if (!state.showLevelAds.isTrue()) {
        return;
    }
    const GameValue& configured = state.get("showAdRate");
    const double rate = configured.isSet() ? configured.toNumber() : DEFAULT_AD_RATE;
    // A rate of 0 leaves no number as the remainder, and so shows no adverts.
    const auto due = [rate](double index) { return std::fmod(index + 1, rate) == 0; };
    // Both indexes start at 0. With a rate of 3, index 2 gives 3 mod 3 = 0 and is due, while index
    // 0 gives 1 and is not. When scene and level are due together, one advert is shown, not two.
    if (due(state.currentScene) || due(state.currentLevel)) {
        api_->show3rdPartyAd();
    }
}

void ExternalTabletAPI::promote(const char* command, const std::string& offer) {
    for (const PromoStatistic& statistic : PROMO_STATISTICS) {
        if (statistic.command == command && statistic.offer == offer) {
            api_.gamedata->logStat(statistic.id);
        }
    }
    // Sent for any offer, even one without a statistic: SHOW_PROMO with "winOffer" logs 21 first,
    // while an unlisted offer logs nothing.
    api_->customCommand(command);
}

} // namespace game
