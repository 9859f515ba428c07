#pragma once

#include "platform/display/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class AdModule;
class Runtime;
} // namespace platform

namespace game {

/// The client of the partner's web adverts: it downloads the partner's ad module, shows it over the stage and
/// passes its events on. `PartnerAds` makes it.
class ExternalVROAdsAPI : public platform::Container {
public:
    static constexpr const char* VERSION = "01";

    static constexpr std::string_view EVT_NETWORKING_ERROR = "networking_error";
    static constexpr std::string_view EVT_API_READY = "api_ready";
    static constexpr std::string_view EVT_AD_LOADED = "ad_loaded";
    static constexpr std::string_view EVT_AD_SHOWN = "ad_shown";
    static constexpr std::string_view EVT_AD_CLOSED = "ad_closed";
    static constexpr std::string_view EVT_AD_CLICKED = "ad_clicked";
    static constexpr std::string_view EVT_AD_LOADING_ERROR = "ad_loading_error";

    static constexpr const char* FORMAT_300x250 = "300x250";
    static constexpr const char* FORMAT_90x90 = "90x90";

    ExternalVROAdsAPI(platform::Runtime& runtime, std::string gameId);
    ~ExternalVROAdsAPI() override;

    /// "Loading", "Downloading", "Ready", "Failed" or "Disabled".
    std::string_view status() const;

    /// Does nothing unless the status is "Ready".
    void showAdPopup(const std::string& format = FORMAT_300x250, double duration = 3000, double timeout = 0);

    void disable();
    void enable();

    // Each is called, when set, just before its event is raised.
    std::function<void()> onNetworkingError;
    std::function<void()> onApiReady;
    std::function<void()> onAdLoaded;
    std::function<void()> onAdShown;
    std::function<void()> onAdClicked;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLoadingError;

    /// The name of each event of the ad module.
    platform::Signal<std::string_view> raised;

private:
    friend class PartnerAds;

    enum class Status { Loading, Downloading, Ready, Failed, Disabled };

    void download();
    void downloaded(const std::string& bytes, const std::string& address);
    void reachStage();
    void takeStageSize();
    void relay(std::string_view event);

    platform::Runtime& runtime_;
    std::string gameId_;
    Status status_ = Status::Loading;
    platform::Size displaySize_{550, 400};
    std::string referer_;
    platform::Stage* root_ = nullptr;
    std::shared_ptr<platform::AdModule> module_;
    platform::Connection resizing_;
    platform::Connections listeners_;
};

} // namespace game
