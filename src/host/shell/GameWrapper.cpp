#include "host/shell/GameWrapper.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Url.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/settings/FileStorage.h"
#include "host/settings/Protocol.h"
#include "host/shell/AppController.h"
#include "host/shell/hosting/ApiProxy.h"
#include "host/shell/hosting/Arguments.h"
#include "host/shell/hosting/DirectCalls.h"
#include "host/shell/hosting/GameFields.h"
#include "host/shell/hosting/GameMessages.h"
#include "host/shell/hosting/LocalLoader.h"
#include "host/shell/hosting/Splash.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/modules/Module.h"
#include "platform/modules/Object.h"
#include "platform/modules/RunningModule.h"

#include <fmt/core.h>

#include <functional>
#include <utility>

namespace host {

namespace {

const std::string TAG = "GameWrapper::";

} // namespace

GameWrapper::GameWrapper(Services& services, AppController& appController)
    : hosting_{services},
      environment_(services.environment),
      appController_(appController),
      adverts_(hosting_),
      packages_(services.tools, environment_.debug) {
    hosting_.textDebug("Game Wrapper Created.");
}

GameWrapper::~GameWrapper() {
    if (gameLoader_) {
        gameLoader_->unload();
    }
}

void GameWrapper::loadGame(const std::string& url, const std::string& packagedURL) {
    shutdownGame();
    hosting_.textDebug("Loading game:" + url);
    gameURL_ = url;
    packagedURL_ = packagedURL;
    if (hosting_.context->skipSplash) {
        loadAndShowGame();
        return;
    }
    splash_ = std::make_unique<Splash>(environment_, [this] {
        hosting_.textDebug(TAG + "onSplashComplete::");
        splash_.reset();
        loadAndShowGame();
    });
}

void GameWrapper::shutdownGame() {
    splash_.reset();
    // A game may answer the notice that it is quitting by asking to quit.
    if (!gameLoader_ || std::exchange(shuttingDown_, true)) {
        return;
    }
    hosting_.textDebug("shutting down game");
    if (apiProxy_) {
        apiProxy_->notifyGame(protocol::CONTAINER_GAME_QUITTING);
        apiProxy_->dispose();
    }
    gameLoader_->unload();
    if (adverts_.hasBanner()) {
        adverts_.removeBanner();
        hosting_.textDebug("ad is shut down");
    }
    loaderEvents_.clear();
    gameLoader_.reset();
    apiProxy_.reset();
    directCalls_.reset();
    gameURL_.clear();
    packagedURL_.clear();
    shuttingDown_ = false;
    hosting_.textDebug("events and variables cleared");
}

void GameWrapper::notifyGame(const std::string& name) const {
    if (apiProxy_) {
        apiProxy_->notifyGame(name);
    }
}

void GameWrapper::sendPlatformToGame(AppContext& context) {
    hosting_.context = &context;
    if (!apiProxy_) {
        throw common::Error("apiProxy is null");
    }
    hosting_.log(context.getPlatformName());
    if (apiProxy_->apiClass().hasField("platform")) {
        apiProxy_->apiClass().set("platform", context.getPlatformName());
    }
    apiProxy_->notifyGame(protocol::CMD_SET_PLATFORM);
}

platform::Point GameWrapper::gamePosition() const {
    return gameLoader_ ? gameLoader_->position() : platform::Point();
}

void GameWrapper::onOpenAppPurchasePage(const std::string& packageName) const {
    const AppContext& context = *hosting_.context;
    hosting_.logBoth("open app purchase with:" + packageName);
    if (!context.useMoreGames()) {
        appController_.showMoreGames();
        return;
    }
    if (const auto* link = context.findDirectLink(packageName)) {
        hosting_.textDebug("uri:" + link->url);
        context.openDirectLink(*link);
        return;
    }
    hosting_.logBoth("Unable to determine link URL when trying to open app purchase page for: " +
                     packageName);
    if (const auto prefix = context.defaultDirectLink()) {
        // The stores list our "com." packages with "air." in front.
        auto name = common::encodeComponent(packageName);
        if (name.starts_with('c')) {
            hosting_.textDebug("Adding air.");
            name = "air." + name;
        }
        hosting_.textDebug("Trying the default:" + *prefix + name);
        context.urlHandler().handleURL(SimpleURL::parseString(*prefix + name + context.referrerTag()));
    }
}

void GameWrapper::onDSOReady() const {
    hosting_.textDebug(TAG + "onDSOReady");
}

void GameWrapper::onDSOFailed() const {
    hosting_.textDebug(TAG + "onDSOFailed");
}

void GameWrapper::loadAndShowGame() {
    hosting_.log("Load game...");
    gameLoader_ = std::make_shared<LocalLoader>(environment_.runtime);
    gameLoader_->setName("game");
    placeGame();
    loaderEvents_ += gameLoader_->completed.connect([this] { onGameLoaded(); });
    loaderEvents_ += gameLoader_->failed.connect([this](const auto& reason) { onGameLoadError(reason); });
    loaderEvents_ += gameLoader_->uncaughtError.connect([this](const auto& error) { onGameError(error); });

    gameLoader_->setVisible(false);
    environment_.runtime.stage().addChildAt(gameLoader_, 0);
    hosting_.textDebug("begin loading '" + gameURL_ + "'");
    if (hosting_.context->platform() == PlatformType::Ios) {
        hosting_.textDebug("iOS platform");
    }
    gameLoader_->load(gameURL_);
}

void GameWrapper::placeGame() {
    auto& screen = environment_.screen;
    if (screen.panelsScaleThemselves() || environment_.settings.is("stg", "noScaleBottomAlign")) {
        return;
    }
    if (!screen.stageHasKnownSize()) {
        screen.keepExactScale();
        return;
    }
    const double y = environment_.settings.is("aln", "top") ? screen.spareHeight() : screen.spareHeight() / 2;
    gameLoader_->setPosition(screen.spareWidth() / 2, y);
    hosting_.context->yOffset = common::toInt32(y);
    hosting_.textDebug("Y offset to center content:" + common::toText(y));
}

void GameWrapper::onGameLoaded() {
    hosting_.textDebug("Game Loaded successfully.");
    const auto& game = *gameLoader_->content();
    if (const auto frameRate = game.module().frameRate()) {
        environment_.runtime.scheduler().setFrameRate(*frameRate);
    }
    const auto apiClass = game.findClass(protocol::API_CLASS);
    if (!apiClass) {
        onGameLoadError(fmt::format("{} has no class {}.", gameURL_, protocol::API_CLASS));
        return;
    }
    hosting_.textDebug("Created API Object");
    startProtocol(apiClass, game.scope().shared_from_this());
    if (!gameLoader_) {
        return;
    }

    hosting_.textDebug("API created successfully.");
    gameLoader_->setVisible(true);
    hosting_.services.gameData.logStat(QMGameDataAPI::STAT_GAME_PLAY);
    if (environment_.settings.is("gsa", "true")) {
        adverts_.showAdvertisement("gameStart");
    }
    auto& stage = environment_.runtime.stage();
    if (environment_.screen.useExactScale()) {
        stage.setScaleMode(platform::ScaleMode::ExactFit);
    }
    hosting_.textDebug(fmt::format("Width at game loaded:{}", stage.stageWidth()));
    hosting_.textDebug(fmt::format("Height at game loaded:{}", stage.stageHeight()));
}

void GameWrapper::startProtocol(const std::shared_ptr<platform::Object>& apiClass,
                                const std::shared_ptr<platform::Scope>& gameScope) {
    directCalls_ = std::make_unique<DirectCalls>(
        DirectCalls::Helpers{hosting_, adverts_, packages_, appController_}, gameScope);
    writeIdentity(*apiClass, hosting_, directCalls_->table());
    apiProxy_ =
        std::make_unique<ApiProxy>(apiClass, gameScope, std::bind_front(&GameWrapper::onGameApiEvent, this));
    hosting_.textDebug("Created API Proxy");
    writeButtonFlags(*apiClass, hosting_);
    hosting_.textDebug("Passed Init");

    apiProxy_->tellGameAPIReady();
    if (apiProxy_) {
        sendPlatformToGame(*hosting_.context);
    }
}

void GameWrapper::onGameLoadError(const std::string& reason) {
    if (const auto packaged =
            FileStorage(environment_.runtime).dropBrokenCopy(packagedURL_, gameURL_, reason)) {
        shutdownGame();
        gameURL_ = packagedURL_ = *packaged;
        loadAndShowGame();
        return;
    }
    const auto line = "[ERROR] could not load game:" + reason;
    hosting_.log(line, LogLevel::Error);
    environment_.runtime.log().error(line);
    shutdownGame();
}

void GameWrapper::onGameError(const platform::UncaughtError& error) const {
    hosting_.logBoth(fmt::format("[PAK ERROR] id={},error={}/raw={}", error.id, error.message, error.type));
}

void GameWrapper::onGameApiEvent(const std::string& name, const std::string& gameId,
                                 const Arguments& arguments) {
    // A game may answer the notice that it is quitting by asking to quit: that is the quit under way, and it
    // must neither end the play twice nor bring the picker back twice.
    if (shuttingDown_ && name == protocol::CMD_QUIT_GAME) {
        return;
    }
    GameMessages(hosting_, adverts_, *this).handle(name, gameId, arguments);
    signaller_.dispatch(name);
}

} // namespace host
