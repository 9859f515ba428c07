/*
 * Fetches an ad module over HTTPS, lays it over the stage and passes its events on. The module and
 * the stage can arrive in either order, so `downloaded()` and `reachStage()` each attach the
 * module when the other has already run. `status_` gates the public calls, and the module's events
 * come back through `relay()`, first to the matching callback and then to the listeners of
 * `raised`.
 */
#include "game/externalAPIs/ExternalVROAdsAPI.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/loop/Log.h"
#include "platform/modules/AdModule.h"
#include "platform/modules/Module.h"

#include <fmt/core.h>

#include <utility>

namespace game {

namespace {

using Client = ExternalVROAdsAPI;

// 8 * 1,048,576 = 8,388,608 bytes, the limit that `download()` puts on the answer.
constexpr std::size_t MOST_MODULE_BYTES = 8 << 20;

/// In the order of `Status`.
constexpr std::string_view STATUS_NAMES[] = {"Loading", "Downloading", "Ready", "Failed", "Disabled"};

// Ties each event name to its callback member, so that `relay()` can look the slot up. An event
// without a row here still goes out through `raised`.
constexpr std::pair<std::string_view, std::function<void()> Client::*> CALLBACKS[] = {
    {Client::EVT_NETWORKING_ERROR, &Client::onNetworkingError},
    {Client::EVT_API_READY, &Client::onApiReady},
    {Client::EVT_AD_LOADED, &Client::onAdLoaded},
    {Client::EVT_AD_SHOWN, &Client::onAdShown},
    {Client::EVT_AD_CLICKED, &Client::onAdClicked},
    {Client::EVT_AD_CLOSED, &Client::onAdClosed},
    {Client::EVT_AD_LOADING_ERROR, &Client::onAdLoadingError},
};

} // namespace

ExternalVROAdsAPI::ExternalVROAdsAPI(platform::Runtime& runtime, std::string gameId)
    : runtime_(runtime), gameId_(std::move(gameId)) {
    setScope(runtime.scheduler().scope());
}

ExternalVROAdsAPI::~ExternalVROAdsAPI() {
    // It lies on the stage, which outlives the game.
    if (module_) {
        module_->removeFromParent();
    }
}

std::string_view ExternalVROAdsAPI::status() const {
    // The enum value is the index: `Ready` is 2 and picks the third name. A state added to the
    // enum needs its name at the same position.
    return STATUS_NAMES[static_cast<std::size_t>(status_)];
}

void ExternalVROAdsAPI::showAdPopup(const std::string& format, double duration, double timeout) {
    // `Ready` is first set after `module_` has been made, so the pointer needs no test of its own
    // here.
    if (status_ == Status::Ready) {
        module_->showAdPopup(format, duration, timeout);
    }
}

void ExternalVROAdsAPI::disable() {
    // Only `Ready` can be disabled and only `Disabled` enabled, so `enable()` cannot turn a failed
    // or unfinished download into a ready one.
    if (status_ == Status::Ready) {
        status_ = Status::Disabled;
    }
}

void ExternalVROAdsAPI::enable() {
    if (status_ == Status::Disabled) {
        status_ = Status::Ready;
    }
}

void ExternalVROAdsAPI::download() {
    // Connected here because `PartnerAds` adds the client to its parent after this call, and that
    // may bring it to the stage at once.
    listeners_ += addedToStage.connect([this] { reachStage(); });

    const std::string server = runtime_.descriptor().deployment("partnerAdServer");
    // Letter case is ignored, as it is in URL schemes. A plain http server or an empty value ends
    // in `Failed` with no request sent.
    if (!common::toLower(server).starts_with("https://")) {
        status_ = Status::Failed;
        return;
    }
    status_ = Status::Downloading;
    // With an extension of ".ext" the part after the server is "ext/VROAds.01.ext". No slash is
    // put in between, so the configured server has to end in one.
    const std::string address = fmt::format("{}{}/VROAds.{}{}", server, platform::MODULE_EXTENSION.substr(1),
                                            VERSION, platform::MODULE_EXTENSION);
    // Redirects are refused so that the scheme checked above is also that of the address the bytes
    // come from.
    listeners_ += runtime_.http().send(
        {.url = address, .mostBytes = MOST_MODULE_BYTES, .redirects = platform::Redirects::Refuse},
        {.done = [this, address](const std::string& bytes) { downloaded(bytes, address); },
         .failed = [this](const platform::Failure&) { status_ = Status::Failed; }});
}

void ExternalVROAdsAPI::downloaded(const std::string& bytes, const std::string& address) {
    try {
        // `module_` is assigned only when both reading and construction succeed, so a
        // `common::Error` leaves it null.
        module_ = std::make_shared<platform::AdModule>(runtime_, *platform::Module::read(bytes, address));
    } catch (const common::Error& error) {
        status_ = Status::Failed;
        runtime_.log().error(error.what());
        return;
    }
    status_ = Status::Ready;
    module_->setComponentSize(displaySize_);
    // Connected before `init()`, and after the status is `Ready`, so that an event raised during
    // `init()` is relayed and its callback can already show an ad.
    listeners_ += module_->raised.connect([this](std::string_view event) { relay(event); });
    if (root_) {
        root_->addChild(module_);
    }
    module_->init(root_, referer_, gameId_);
}

void ExternalVROAdsAPI::reachStage() {
    root_ = stage();
    if (!root_) {
        return;
    }
    // Held on its own rather than added to `listeners_`, so that reaching the stage again replaces
    // the connection instead of adding a second one.
    resizing_ = runtime_.scheduler().listen(root_->resized, [this] {
        if (status_ == Status::Ready) {
            takeStageSize();
        }
    });
    takeStageSize();
    referer_ = runtime_.topLevelAddress();
    if (module_) {
        root_->addChild(module_);
    }
}

void ExternalVROAdsAPI::takeStageSize() {
    // Until this runs, `displaySize_` is 550 by 400, which is what a module that arrives before
    // the stage is given.
    displaySize_ = {static_cast<double>(root_->stageWidth()), static_cast<double>(root_->stageHeight())};
    if (module_) {
        module_->setComponentSize(displaySize_);
    }
}

void ExternalVROAdsAPI::relay(std::string_view event) {
    for (const auto& [name, slot] : CALLBACKS) {
        // A copy, since a callback may replace itself.
        if (const auto callback = this->*slot; callback && name == event) {
            callback();
        }
    }
    raised.emit(event);
}

} // namespace game
