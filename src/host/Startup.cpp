/*
 * Brings the host up in two stages and owns what it makes. `immediateStartup` starts the device
 * store, the app context and the ad networks, then sets a timer for `delayedStartup`, which makes
 * the overlays, the app controller and the remaining services. Members held in `optional` are
 * filled step by step, and later steps dereference them unchecked, so the order of calls is part
 * of the contract. Callbacks given out early look up their targets only when they are called.
 */
#include "host/Startup.h"

#include "common/Strings.h"
#include "host/StageSetup.h"
#include "host/extensions/DeviceExtras.h"
#include "host/shell/MultiAppController.h"
#include "host/shell/SingleAppController.h"
#include "platform/Runtime.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

#include <fmt/core.h>

#include <utility>

namespace host {

namespace {

// In milliseconds.
constexpr double STARTUP_DELAY = 1000;

std::shared_ptr<platform::TextField> showLoadingText(platform::Fonts& fonts, platform::Container& root) {
    auto field = root.add<platform::TextField>(
        fonts, platform::TextFormat{.font = "Cooper Black", .size = 16, .color = 0xFFFFFF});
    field->setSelectable(false);
    field->setAutoSize(true);
    field->setText("Loading...");
    return field;
}

} // namespace

Startup::Startup(platform::Runtime& runtime, platform::Container& root)
    : environment_(runtime),
      tools_(runtime),
      debugOutput_(environment_, tools_, root),
      loadingText_(showLoadingText(runtime.fonts(), root)),
      pavi_(runtime),
      referral_(runtime),
      gameData_(runtime),
      coins_(runtime),
      rateBox_(environment_),
      flurry_(environment_),
      analytics_(environment_),
      stores_(environment_) {}

// Defaulted here, where the app controllers' headers are included, because the class header only
// forward-declares `AppController` and deleting it needs the whole type.
Startup::~Startup() = default;

void Startup::immediateStartup() {
    debugOutput_.logToDevice("immediateStartup()");
    startDSO();
    // The first ad network asks the server for its weights, and has to name the platform.
    context_.emplace(environment_, gameData_);
    sizeDesktopWindow(environment_);
    // The networks get the notice callback long before an app controller exists; `notifyGame`
    // drops notices until then.
    ads_.emplace(environment_, AdHost{context_->getPlatformName(), pavi_, stores_, analytics_,
                                      [this](const auto& notice) { notifyGame(notice); }});
    connections_ += environment_.runtime.scheduler().after(STARTUP_DELAY, [this] { delayedStartup(); });
}

void Startup::startDSO() {
    const auto ctx = environment_.settings.getSetting("ctx");
    textDebug("Starting DSO with context:" + ctx.value_or("null"));
    // "skip" leaves `storeSync_` empty, which `delayedStartup` checks before delivering to it.
    if (environment_.settings.is("dso", "skip")) {
        return;
    }
    const auto pavi = pavi_.getPAVI();
    textDebug("pavi:" + pavi);
    debugOutput_.logToDevice("pavi:" + pavi);
    // The sync object is made right where the store is obtained, so that events arriving before
    // the delayed stage are held rather than missed.
    storeSync_.emplace(environment_, stores_.prefetch(pavi, pavi_.getPackageName(), ctx.value_or("")));
}

void Startup::delayedStartup() {
    const auto& settings = environment_.settings;
    // Clears the member as well as the display, so this object does not keep the text field alive
    // after its removal.
    std::exchange(loadingText_, nullptr)->removeFromParent();
    debugOutput_.logToDevice("delayedStartup");
    environment_.screen.setRenderMode(settings.renderMode());

    rateBox_.setUp();
    if (const auto variables = settings.getSetting("var")) {
        environment_.config.addVariables(*variables, environment_.debug);
    }
    startMobilePack(environment_);
    // Comes before `startStatistics`, which asks `referral_` for the device ID.
    referral_.run(context_->getPlatformName());
    context_->developer = settings.getSetting("dev");
    setUpStage();
    context_->skipSplash = settings.is("spl", "false");

    // Whatever follows may log a statistic.
    startStatistics();
    // Must precede `createAppController`, whose `Services` refer to the overlays and the quick
    // launch manager.
    setUpOverlays();
    createAppController();
    startAudioEnhancement(environment_);
    analytics_.start();
    // Needs both the controller and the game services, so the services are made in the same step
    // that hands them over.
    appController_->gameWrapper().setGameServices(gameServices_.emplace(environment_));
    push_.emplace(environment_, context_->outsideLinks());
    gameData_.logStat(QMGameDataAPI::STAT_APP_STARTED);
    startPollChannels(environment_, notifyContext_);

    textDebug("Fully Initialized.");
    debugOutput_.logToDevice("Fully Initialized.");
    appController_->start();
    if (storeSync_) {
        // Comes last, because held events run inside this call and reach the game wrapper and the
        // overlays at once.
        storeSync_->deliverTo(*overlays_, appController_->gameWrapper());
    }
}

void Startup::setUpStage() {
    // Measured first: a scale mode changes the size that the stage reports.
    auto& screen = environment_.screen;
    screen.measure();
    textDebug(fmt::format("Original screen size:{} x {}", screen.originalWidth(), screen.originalHeight()));

    context_->wrapperTapToResume = environment_.settings.is("tap", "true");
    textDebug(fmt::format("Tap to resume: {}", context_->wrapperTapToResume));

    connections_ += applyUnscaledMode(environment_);
    flurry_.startSession();
    applyDisplayModes(environment_);
}

void Startup::startStatistics() {
    const auto& settings = environment_.settings;
    // The same test picks the controller in `createAppController`, so the reported mode matches
    // the one that runs. A value other than "multi", or none, means a single game.
    const auto mode =
        settings.is("mod", "multi") ? QMGameDataAPI::Mode::ComboGame : QMGameDataAPI::Mode::SingleGame;
    // Comes before the first `logStat`, so the statistic is logged with the IDs and the mode
    // already given.
    gameData_.init(settings.applicationId(), referral_.getDeviceID(), context_->getPlatformName(), mode);
    gameData_.logStat(QMGameDataAPI::STAT_DEVICE_IDENTIFIER, pavi_.getPAVI());
}

void Startup::setUpOverlays() {
    overlays_.emplace(
        environment_, stores_,
        OverlayManager::Hooks{
            .notifyGame = [this](const auto& notice) { notifyGame(notice); },
            .openAppPurchasePage =
                [this](const auto& name) { appController_->gameWrapper().onOpenAppPurchasePage(name); },
            .showQuickLaunchSettings = [this] { quickLaunch_->showSettings(); },
        });
    if (const auto entries = environment_.settings.getSetting("ovr")) {
        textDebug("Setting up game overlays");
        // The setting is a list separated by semicolons: "a;b" registers "a" and then "b".
        for (const auto& entry : common::split(*entries, ';')) {
            overlays_->registerOverlay(entry);
        }
    }
    textDebug("Creating QuickLaunchManager");
    quickLaunch_.emplace(
        environment_, [this](const auto& location) { overlays_->checkOverlaysWithGameLocation(location); });
}

void Startup::createAppController() {
    // The parts are passed by dereferencing the optionals, so the context, ads, overlays and quick
    // launch manager must all have been made by now.
    services_.emplace(Services{environment_, *context_, gameData_, coins_, pavi_, tools_, ads_->mediation(),
                               rateBox_, flurry_, analytics_, *overlays_, *quickLaunch_});
    if (environment_.settings.is("mod", "multi")) {
        appController_ = std::make_unique<MultiAppController>(*services_);
    } else {
        textDebug("Single.");
        appController_ = std::make_unique<SingleAppController>(*services_);
    }
}

void Startup::notifyGame(const std::string& name) const {
    if (appController_) {
        appController_->notifyGame(name);
    }
}

} // namespace host
