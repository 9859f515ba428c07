#pragma once

#include "host/adservices/networks/RewardedVideoAd.h"

namespace host {

/// MediaBrix: one zone for interstitials and one for videos. A video earns its reward when the SDK confirms
/// that before the zone closes.
class MediaBrixAd final : public RewardedVideoAd {
public:
    explicit MediaBrixAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable() const override;

    /// Names the adapter, which has joined the mediation without a name, and starts the SDK.
    void init();

private:
    bool startVideo() override;

    // The SDK's callbacks
    void onAdRewardConfirmation(const std::string& zone);
    void onAdClosed(const std::string& zone);
    void onAdReady(const std::string& zone);
    void onAdUnavailable(const std::string& zone);
    void onStarted(const std::string& zone);

    void follow(platform::Signal<>& appEvent, const char* line, const char* function);
    void load(const std::string& zone) const;
    /// Whether the zone was ready; it is no longer.
    bool takeZone(const std::string& zone, bool& ready) const;
    void log(const std::string& text) const;

    platform::Value loadVariables_;
    bool flexReady_ = false;
    bool rewardsReady_ = false;
    bool rewarded_ = false;
    platform::Connections lifeCycle_;
};

} // namespace host
