#include "host/shell/MultiAppController.h"

#include "common/Numbers.h"
#include "host/adservices/InGameAd.h"
#include "host/settings/FileStorage.h"
#include "host/shell/dailyLevels/DailyLevelUpdater.h"
#include "host/shell/hosting/LocalLoader.h"
#include "host/shell/picker/PickerWalker.h"
#include "host/webviews/WebViewReviews.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/modules/RunningModule.h"

#include <fmt/core.h>

namespace host {

namespace {

constexpr double START_DELAY = 500;
constexpr auto DAILY_LEVEL_CHANNEL = "lnm";
constexpr auto PICKER_FILE = "combopicker.pak";

} // namespace

MultiAppController::MultiAppController(Services& services) : AppController(services) {}

MultiAppController::~MultiAppController() {
    if (comboPickerLoader_) {
        comboPickerLoader_->unload();
    }
}

void MultiAppController::start() {
    textDebug("starting wait timer");
    wait_ = environment().runtime.scheduler().after(START_DELAY, [this] { onWaitComplete(); });
}

void MultiAppController::hidePicker() {
    log("hiding picker");
    comboPickerLoader_->removeFromParent();
    if (inGameAd_) {
        inGameAd_->hideAd();
    }
    if (showingReview_) {
        webViewReview_->hide();
    }
}

void MultiAppController::showPicker() {
    textDebug("showing picker");
    environment().runtime.stage().addChildAt(comboPickerLoader_, 0);
    if (inGameAd_) {
        inGameAd_->showNextAd();
        inGameAd_->showAd();
    }
    if (showingReview_) {
        webViewReview_->show();
    }
}

void MultiAppController::showMoreGames(const std::string& category, const std::string& baseAddress) {
    if (showingReview_) {
        webViewReview_->hide();
    }
    AppController::showMoreGames(category, baseAddress);
    // An ad network's own screen lies over the whole app, and we never hear that it has gone.
    if (!showingMoreGames()) {
        showNewsOnPicker();
    }
}

void MultiAppController::showMorePocketChangeGames() {
    showMoreGames("", services().context.coinGamesBaseURL());
}

void MultiAppController::closeMoreGames() {
    showNewsOnPicker();
    AppController::closeMoreGames();
}

void MultiAppController::onShowAd(double x, double y, const std::string& feedType) {
    shutDownAd();
    inGameAd_ = std::make_unique<InGameAd>(environment(), services().context, services().gameData, feedType);
    inGameAd_->loadAndShowAd(common::toInt32(x), common::toInt32(y));
}

void MultiAppController::onShowNextAd() {
    if (inGameAd_) {
        inGameAd_->showNextAd();
    }
}

void MultiAppController::shutDownAd() {
    if (const auto banner = std::move(inGameAd_)) {
        banner->shutdownAd();
    }
}

void MultiAppController::onShowWebView(const platform::Rect& area, const std::string& address) {
    log(fmt::format("showing web view:(x={}, y={}, w={}, h={})", area.x, area.y, area.width, area.height));
    showingReview_ = true;
    if (webViewReview_) {
        webViewReview_->show();
    } else {
        webViewReview_ = std::make_unique<WebViewReviews>(environment().runtime, area,
                                                          services().context.outsideLinks(), address);
    }
}

void MultiAppController::clearItems() {
    shutDownAd();
    if (std::exchange(showingReview_, false)) {
        webViewReview_->hide();
    }
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName) {
    textDebug("open app purchase:" + packageName);
    if (const auto* link = services().context.findDirectLink(packageName)) {
        services().context.openDirectLink(*link);
    } else {
        log("Unable to determine link URL when trying to open app purchase page for: " + packageName);
    }
}

void MultiAppController::onWaitComplete() {
    if (environment().settings.has("dup")) {
        updater_ = std::make_unique<DailyLevelUpdater>(environment().runtime, DAILY_LEVEL_CHANNEL,
                                                       [this] { startItUp(); });
    } else {
        startItUp();
    }
}

void MultiAppController::startItUp() {
    auto& runtime = environment().runtime;
    const auto scale = [this](const char* key) {
        return common::toNumber(environment().settings.getSetting(key).value_or("1"));
    };
    comboPickerLoader_ = std::make_shared<LocalLoader>(runtime);
    comboPickerLoader_->setName("picker");
    comboPickerLoader_->setScale(scale("cox"), scale("coy"));
    runtime.stage().addChildAt(comboPickerLoader_, 0);
    loadPicker(FileStorage(runtime).getFilePath(PICKER_FILE));
}

void MultiAppController::loadPicker(const std::string& address) {
    loaderEvents_.clear();
    loaderEvents_ += comboPickerLoader_->completed.connect([this] { onComboPickerLoaded(); });
    loaderEvents_ += comboPickerLoader_->failed.connect(
        [this, address](const auto& reason) { onComboPickerLoadError(address, reason); });
    comboPickerLoader_->load(address);
}

void MultiAppController::onComboPickerLoaded() {
    placePicker();
    pickerScaleMode_ = environment().runtime.stage().scaleMode();
    const auto& picker = comboPickerLoader_->content()->mainObject();
    walker_ = std::make_unique<PickerWalker>(services(), *this, picker);
    walker_->parseChildren(*picker);
}

void MultiAppController::onComboPickerLoadError(const std::string& address, const std::string& reason) {
    // A bad download must not lock the player out of the games that came with the app.
    if (const auto packaged =
            FileStorage(environment().runtime).dropBrokenCopy(PICKER_FILE, address, reason)) {
        loadPicker(*packaged);
    } else {
        environment().runtime.log().error("Could not load the picker: " + reason);
    }
}

void MultiAppController::placePicker() {
    auto& stage = environment().runtime.stage();
    const auto& screen = environment().screen;
    if (screen.panelsScaleThemselves()) {
        if (environment().settings.is("csc", "true")) {
            comboPickerLoader_->setScale(stage.stageWidth() / ScreenLayout::DESIGN_LONG_SIDE,
                                         stage.stageHeight() / ScreenLayout::DESIGN_SHORT_SIDE);
        }
    } else if (screen.stageHasKnownSize()) {
        comboPickerLoader_->setPosition(screen.spareWidth() / 2, screen.spareHeight() / 2);
        services().context.yOffset = common::toInt32(comboPickerLoader_->y());
    } else {
        stage.setScaleMode(platform::ScaleMode::ExactFit);
    }
}

bool MultiAppController::pickerIsHidden() const {
    return comboPickerLoader_ && !comboPickerLoader_->stage();
}

void MultiAppController::showNewsOnPicker() const {
    if (showingReview_ && !pickerIsHidden()) {
        webViewReview_->show();
    }
}

void MultiAppController::onGameQuit() {
    auto& stage = environment().runtime.stage();
    textDebug(fmt::format("Stage scale mode:{} scaleX:{} scaleY:{}", static_cast<int>(stage.scaleMode()),
                          stage.scaleX(), stage.scaleY()));
    AppController::onGameQuit();
    stage.setScaleMode(pickerScaleMode_);
    showPicker();
}

bool MultiAppController::onBackDeclinedByGame() {
    textDebug("Game is not handling handling back button so we default to normal behaviour.");
    return onBackWithoutGame();
}

bool MultiAppController::onBackWithoutGame() {
    if (!pickerIsHidden()) {
        return false;
    }
    onGameQuit();
    return true;
}

} // namespace host
