#include "host/shell/AppController.h"

#include "common/Error.h"
#include "host/commands/InlineCommand.h"
#include "host/extensions/Flurry.h"
#include "host/extensions/HualeExtension.h"
#include "host/extensions/ScreenAnalytics.h"
#include "host/settings/Protocol.h"
#include "host/shell/ResumeOverlay.h"
#include "host/shell/console/TestHarness.h"
#include "host/shell/hosting/ApiProxy.h"
#include "host/webviews/MoreGamesShim.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/window/WindowSystem.h"

#include <fmt/core.h>

#include <utility>

namespace host {

namespace {

constexpr double RESUME_DELAY = 250;

} // namespace

AppController::AppController(Services& services) : services_(services), gameWrapper_(services, *this) {
    connections_ += gameWrapper_.signaller().bind([this](const std::string& name) { onGameEvent(name); });
    if (services_.context.testing()) {
        openConsole();
    }
    auto& runtime = environment().runtime;
    auto& scheduler = runtime.scheduler();
    connections_ += scheduler.listen(runtime.windows().activated, [this] { onActivate(); });
    connections_ += scheduler.listen(runtime.windows().deactivated, [this] { onDeactivate(); });
    connections_ += scheduler.listen(runtime.stage().keyDown, [this](auto& event) { onMainKeyDown(event); });
}

AppController::~AppController() {
    if (moreGamesShim_) {
        moreGamesShim_->removeFromParent();
    }
    if (resumeOverlay_) {
        resumeOverlay_->removeFromParent();
    }
}

void AppController::pauseGame() {
    services_.analytics.trackView("GameDeactivate");
    // The player may be leaving to install one of our apps.
    gameWrapper_.installedPackages().checkForPackages();
    notifyGame(protocol::CONTAINER_GAME_PAUSING);
}

void AppController::resumeGame() {
    services_.analytics.trackView("GameReactivate");
    environment().runtime.windows().setIdleMode(platform::IdleMode::KeepAwake);
    notifyGame(protocol::CONTAINER_GAME_RESUMED);
}

void AppController::quitGame() {
    textDebug("quitGame");
    gameWrapper_.shutdownGame();
}

void AppController::quitApp() {
    if (services_.flurry.inUse() && !services_.analytics.trackView("GameQuit")) {
        textDebug("Error logging game quit with google analytics");
    }
    services_.flurry.endSession();
    environment().runtime.exit();
}

void AppController::showMoreGames(const std::string& /*category*/, const std::string& baseAddress) {
    if (moreGamesShim_ || showHualeMoreGames()) {
        return;
    }
    auto& stage = environment().runtime.stage();
    const MoreGamesShim::Options options{
        .area = {stage.x(), stage.y(), static_cast<double>(stage.stageWidth()),
                 static_cast<double>(stage.stageHeight())},
        .closeCommand = std::make_shared<InlineCommand>("Close", &AppController::closeMoreGames, this),
        .baseAddress = baseAddress,
    };
    moreGamesShim_ = stage.add<MoreGamesShim>(environment(), services_.context, services_.gameData, options);
    notifyGame(protocol::CONTAINER_MORE_GAMES_SHOWING);
}

void AppController::closeMoreGames() {
    if (const auto shim = std::exchange(moreGamesShim_, nullptr)) {
        shim->removeFromParent();
        notifyGame(protocol::CONTAINER_MORE_GAMES_DISMISSED);
    }
}

void AppController::simulateBackButton() {
    log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.");
    platform::KeyEvent event;
    event.key = platform::Key::Back;
    onMainKeyDown(event);
}

bool AppController::onBackDeclinedByGame() {
    textDebug("Game is not handling handling back button events.");
    environment().runtime.windows().setIdleMode(platform::IdleMode::Normal);
    return false;
}

void AppController::openConsole() {
    harness_ = std::make_unique<TestHarness>(environment().runtime);
    harness_->createConsole(
        {std::make_shared<InlineCommand>("Simulate Back Button", &AppController::simulateBackButton, this)});
    connections_ += environment().console.written.connect(
        [this](const std::string& text, LogLevel level) { harness_->log(text, level); });
}

void AppController::onDeactivate() {
    resumeTimer_.cancel();
    if (std::exchange(isStageActive_, false)) {
        log("sending pause command to game");
        pauseGame();
    }
}

void AppController::onActivate() {
    if (std::exchange(isStageActive_, true)) {
        return;
    }
    restoreOrientation();
    if (services_.context.wrapperTapToResume && !environment().screen.panelsScaleThemselves()) {
        showResumeOverlay();
    } else {
        textDebug("sending resume commmand to game");
        resumeTimer_ = environment().runtime.scheduler().after(RESUME_DELAY, [this] { resumeGameDelayed(); });
    }
}

void AppController::restoreOrientation() const {
    auto& stage = environment().runtime.stage();
    const auto initial = environment().screen.initialOrientation();
    if (!initial) {
        return;
    }
    textDebug(
        fmt::format("On resume.  Stage Orientation:{}", platform::orientationName(stage.orientation())));
    if (stage.orientation() != initial) {
        textDebug(fmt::format("Setting Orientation to Deafult:{}", platform::orientationName(*initial)));
        stage.setOrientation(*initial);
    }
}

void AppController::showResumeOverlay() {
    log("showing 'tap to resume' overlay");
    if (!resumeOverlay_) {
        resumeOverlay_ = std::make_shared<ResumeOverlay>(environment());
        connections_ += resumeOverlay_->clicked.connect([this](auto&) { activateGame(); });
    }
    environment().runtime.stage().addChild(resumeOverlay_);
}

void AppController::activateGame() {
    log("sending resume commmand to game");
    resumeOverlay_->removeFromParent();
    notifyGame(protocol::CONTAINER_GAME_RESUMED);
}

void AppController::resumeGameDelayed() {
    notifyGame(protocol::CONTAINER_GAME_RESUMED);
    services_.overlays.onActivate();
}

void AppController::onMainKeyDown(platform::KeyEvent& event) {
    // An ad network with a quit dialog of its own listens before us, and stops the key.
    if (event.key != platform::Key::Back || event.stopped) {
        return;
    }
    textDebug(fmt::format("Back Button Pressed:{}", event.keyCode()));
    if (takeBackKey()) {
        event.preventDefault();
        event.stopPropagation();
    }
}

bool AppController::takeBackKey() {
    if (moreGamesShim_) {
        closeMoreGames();
        return true;
    }
    const auto* game = gameWrapper_.apiProxy();
    if (!game) {
        return onBackWithoutGame();
    }
    const auto wanted = game->gameHandlesBackButton();
    if (!wanted) {
        return false;
    }
    textDebug("API has game handles back button variable");
    if (!*wanted) {
        return onBackDeclinedByGame();
    }
    textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
    game->notifyGame(protocol::CONTAINER_BACK_BUTTON_PRESSED);
    return true;
}

void AppController::onGameEvent(const std::string& name) {
    if (name == protocol::CMD_SHOW_MORE_GAMES) {
        showMoreGames();
    } else if (name == protocol::CMD_QUIT_GAME) {
        onGameQuit();
    }
}

bool AppController::showHualeMoreGames() const {
    if (!environment().settings.has("hua")) {
        return false;
    }
    try {
        HualeExtension(environment().runtime).showMoreGames();
        return true;
    } catch (const common::Error&) {
        textDebug("Hua not active.  Showing regular more games.");
        return false;
    }
}

} // namespace host
