/*
 * Builds the engine and leads the game from its first frame to the main screen. Once on the stage,
 * `start` fills the variables, runs the rules for the host, starts the outside services, draws the
 * menus and tests the loading on every frame. When that is complete, `gameIsLoaded` decides
 * whether to go on unasked; otherwise the "continue" action or another caller of `startup` does
 * it. `startup` makes the main screen and asks for the packs, and `handOver` swaps that screen in
 * for the preloader menu. The steps share their state through the game variables, so their order
 * matters.
 */
#include "game/Preloader.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "game/HostName.h"
#include "game/Main.h"
#include "game/core/MouseEmulator.h"
#include "game/externalAPIs/ExternalTabletAPI.h"
#include "game/externalAPIs/ExternalVROAdsAPI.h"
#include "game/menu/MenuScreenManager.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/loop/Log.h"
#include "platform/modules/Module.h"
#include "platform/text/TextField.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

/// How far below the screen's top edge `titleY` lies.
constexpr double TITLE_MARGIN = 20;

// Called from the constructor's initializer list, so an error thrown here means that no preloader
// comes into being.
common::XmlDocument embeddedDocument(const platform::Runtime& runtime, const char* key) {
    const platform::Asset* asset = runtime.module()->findAsset(key);
    if (!asset) {
        throw common::Error(
            fmt::format("{}: the game module has no \"{}\"", runtime.module()->address(), key));
    }
    return common::XmlDocument::parse(asset->text(), key);
}

} // namespace

// Members are initialised in the order the header declares them: `engine_` has to exist before
// `services_` can refer to it, and `services_` before the body uses it.
Preloader::Preloader(platform::Runtime& runtime, Mode mode)
    : protocol_(runtime.log()),
      engine_(runtime, embeddedDocument(runtime, DataXML::KEY), embeddedDocument(runtime, GameData::KEY)),
      services_(engine_.services()),
      partnerAds_(runtime),
      baseLayer_(add<Container>()),
      overlayLayer_(add<Container>()) {
    // Set before anything reads it: the lines below, `start` and the constructor of `Main` all
    // choose by this flag.
    services_.gameInBuilder = mode == Mode::Editor;
    services_.state.init(services_.actions, services_.configuration);
    if (!services_.gameInBuilder) {
        preloaderAssets_.emplace(services_);
    }
    continueAction_ = services_.actions.registerAction("continue", [this] { startup(); });
    arrival_ = addedToStage.connect([this] { start(); });
}

Preloader::~Preloader() {
    // The children use the engine, and would otherwise outlive it.
    removeChildren();
}

void Preloader::start() {
    // The start-up runs once, even if the preloader leaves the stage and returns.
    arrival_.cancel();
    DataXML& configuration = services_.configuration;
    GameState& state = services_.state;
    if (services_.gameInBuilder) {
        // The copy goes one way or the other by mode: an editor's document replaces the embedded
        // one, while in a game the embedded one is published through `gameData`.
        configuration.replaceXML(gameData);
    } else {
        gameData = configuration.document();
    }
    state.gameName = configuration.gameName();
    readGameSize();
    // Has to precede `runDomainActions`, whose rules are compared with the host written here.
    calculateHosts();
    // Also ahead of the domain actions: one of them may be "continue", and `startup` then reads
    // "singleFile" from these variables.
    state.applyGameVars(configuration.presetGameVars());
    runDomainActions();
    startOutsideServices();
    if (const GameValue& startingX = state.get("startingX"); startingX.isSet()) {
        setX(startingX.toNumber());
    }

    services_.externalAPI.registerActions();
    services_.externalAPI.addAPI(std::make_shared<ExternalTabletAPI>(services_, protocol_, *this));
    services_.externalAPI.doAction("initGame", "");

    loadingTest_ = services_.runtime.scheduler().onFrame([this] { testLoading(); });
    watchStage();
    // Where resizing is allowed, this gives the scale and "titleY" their values before any menu is
    // drawn.
    sizeGame();
    drawMenus();
    sizeGame();
}

void Preloader::readGameSize() {
    const common::XmlElement size = services_.configuration.getConfig("gameSize");
    services_.state.nativeGameWidth = common::numberAttribute(size, "nativeWidth");
    services_.state.nativeGameHeight = common::numberAttribute(size, "nativeHeight");
    services_.state.menuAppend = "";
}

void Preloader::calculateHosts() {
    const std::string& address = services_.runtime.topLevelAddress();
    // Without a host both variables keep the values they had, so an address inside the app does
    // not overwrite them.
    if (const auto host = hostNameOf(address)) {
        services_.state.fullPath = address;
        services_.state.host = *host;
    }
}

// Compares whole entries: with the host "c.d", the list "a.b,c.d" matches and "x.c.d" does not.
bool Preloader::listsHost(const std::string& domains) const {
    return std::ranges::any_of(common::split(domains, ','),
                               [this](const std::string& domain) { return services_.state.host == domain; });
}

void Preloader::runDomainActions() {
    for (const common::XmlElement rule :
         services_.configuration.xml().child("domainActions").children("domainAction")) {
        // Each matching rule runs, in document order; the first match does not end the search.
        if (listsHost(common::attribute(rule, "domain"))) {
            services_.actions.doAction(common::attribute(rule, "action"));
        }
    }
}

void Preloader::startOutsideServices() {
    const DataXML& configuration = services_.configuration;
    platform::Runtime& runtime = services_.runtime;
    if (configuration.isEnabled("vroAds")) {
        const auto client = partnerAds_.makeClient(
            &runtime.stage(), common::attribute(configuration.getConfig("vroAds"), "id"));
        // Connected before the rest of the start-up; the popup waits for the client to say that it
        // is ready.
        listeners_ += client->raised.connect([this](std::string_view event) {
            if (event == ExternalVROAdsAPI::EVT_API_READY) {
                partnerAds_.api()->showAdPopup();
            }
        });
    }

    services_.stats.registerActions();
    if (configuration.isEnabled("swfTracking")) {
        services_.stats.startSession();
    }

    if (configuration.isEnabled("trackingBeacon")) {
        beacon_ = runtime.extensions().createContext(BEACON_EXTENSION);
    }
    // The beacon is optional: a `common::Error` from its start is logged, and the start-up goes
    // on.
    try {
        if (beacon_) {
            beacon_->call("start", {common::attribute(configuration.getConfig("trackingBeacon"), "id")});
        }
    } catch (const common::Error& error) {
        runtime.log().error(error.what());
    }
}

void Preloader::watchStage() {
    platform::Scheduler& scheduler = services_.runtime.scheduler();
    platform::Stage& stage = services_.runtime.stage();
    listeners_ += scheduler.listen(stage.fullScreenChanged,
                                   [this](bool fullScreen) { services_.state.fullScreenMode = fullScreen; });
    listeners_ += scheduler.listen(stage.resized, [this] { sizeGame(); });
}

void Preloader::sizeGame() {
    GameState& state = services_.state;
    // Leaves the scale, the position and both variables below untouched when either variable
    // forbids resizing.
    if (!state.allowResize || state.get("skipResize").isTrue()) {
        return;
    }
    readGameSize();
    const platform::Stage& stage = services_.runtime.stage();
    // The width sets the scale, and the height left over becomes the offset. A stage of 1600 by
    // 1000 with a native size of 800 by 400 gives scale 2 and top 1000 - 800 = 200. On a stage
    // only 700 high, top is -100, and the upper part of the game is cut off.
    const double scale = stage.stageWidth() / state.nativeGameWidth;
    const double top = stage.stageHeight() - state.nativeGameHeight * scale;
    setScale(scale);
    setY(top);
    state.set("debug", top);
    // Turns a distance on the screen into the game's own coordinates. With top 200 and scale 2 it
    // is (20 - 200) / 2 = -90, which lands at 200 - 90 * 2 = 20 on the screen.
    state.set("titleY", (TITLE_MARGIN - top) / scale);
}

void Preloader::drawMenus() {
    const DataXML& configuration = services_.configuration;
    // A domain action can have taken a single-file game past the preloader already.
    if (continueAction_.active()) {
        menuManager_ = MenuScreenManager::create(services_);
        baseLayer_->addChild(menuManager_);
        menuManager_->followStageSize();
        menuManager_->renderMenu("preloader");
    }
    // `handOver` clears only the base layer's menu, so what is put in the overlay layer stays when
    // the main screen comes.
    if (configuration.isEnabled("overlayMenu")) {
        overlayMenuManager_ = MenuScreenManager::create(services_);
        overlayLayer_->addChild(overlayMenuManager_);
        overlayMenuManager_->renderMenu(
            common::attribute(configuration.getConfig("overlayMenu"), "startingMenu"));
    }
    if (configuration.isEnabled("mouseEmulation")) {
        overlayLayer_->add<MouseEmulator>(services_);
    }
}

bool Preloader::wrongSizeCheck() {
    const auto message = add<platform::TextField>(services_.runtime.fonts());
    message->setWidth(1000);
    message->setText("Game size is incorrect, a class may be referencing the main player");
    return true;
}

void Preloader::testLoading() {
    GameState& state = services_.state;
    // A module is read whole before any of it runs, so only downloads can still be under way.
    state.swfLoadingPercent = 1;
    // With external assets the slower of the two counts: 1 and 0.4 give 0.4, and the test runs
    // again on the next frame.
    state.loadingPercent =
        state.get("gameUsesExternalAssets").toBoolean()
            ? std::fmin(state.swfLoadingPercent, state.externalAssetDownloadPercent.value().toNumber())
            : state.swfLoadingPercent;
    if (state.loadingPercent == 1) {
        // Cancelled first, so that later frames do not report the game as loaded again.
        loadingTest_.cancel();
        gameIsLoaded();
    }
}

void Preloader::gameIsLoaded() {
    gameLoaded_ = true;
    const common::XmlElement rule = services_.configuration.getConfig("skipPreloader");
    // With "apiBased" the game is not marked ready here, and `startup` does that when it is
    // called. If `startup` has already run, the mark must not be taken back.
    const bool waitsForHost = common::attributeIs(rule, "autoSkip", "apiBased") && !startedUp_;
    services_.state.gameReady = !waitsForHost;
    if (skipsByItself(rule)) {
        startup();
    }
}

// Any other value, "apiBased" or a missing rule included, falls through to the last comparison and
// gives false; the game then waits for a call of `startup`.
bool Preloader::skipsByItself(common::XmlElement rule) const {
    const std::string autoSkip = common::attribute(rule, "autoSkip");
    if (autoSkip == "domainBased") {
        return listsHost(common::attribute(rule, "skipOnDomains"));
    }
    if (autoSkip == "variableBased") {
        return services_.state.get(common::attribute(rule, "varName")).isTrue();
    }
    return autoSkip == "true";
}

void Preloader::startup() {
    // The flag is raised before the work begins, so a call made from within that work returns here
    // as well.
    if (std::exchange(startedUp_, true)) {
        return;
    }
    services_.state.gameReady = "true";
    // Built now, so its constructor registers the assets and actions before the packs are asked
    // for, but its own start waits until `handOver` puts it on the stage.
    main_ = std::make_shared<Main>(services_);
    // Such a game asks for no packs and is handed over within this call.
    if (services_.state.get("singleFile").isTrue()) {
        handOver();
        return;
    }
    // Packs load in the order asked. One that fails has been reported, and the game goes on without it.
    services_.assets.loadAssetModule(AssetLibrary::packFile("audioEmbed"), {});
    // Only this pack is waited for, and its outcome is ignored: a failure also leads to the main
    // screen.
    services_.assets.loadAssetModule(AssetLibrary::packFile("menuEmbed"),
                                     [this](AssetLibrary::Outcome) { handOver(); });
}

void Preloader::handOver() {
    // Null when a domain action led here before `drawMenus` ran; there is then no menu to take
    // down.
    if (const auto menus = std::exchange(menuManager_, nullptr)) {
        menus->cleanUp();
        menus->removeFromParent();
        // One of its own buttons may have led here.
        services_.runtime.scheduler().releaseLater(menus);
    }
    // `drawMenus` looks at this connection to learn whether the preloader menu is still wanted.
    ActionManager::unregister(continueAction_);
    // Reaching the stage is what sets off the main screen's `start`, so this comes after the old
    // menu is gone.
    baseLayer_->addChild(main_);
}

} // namespace game
