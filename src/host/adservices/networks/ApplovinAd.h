#pragma once

#include "host/adservices/networks/RewardedVideoAd.h"

namespace host {

/// AppLovin. A video earns its reward when the network's server has validated it.
class ApplovinAd final : public RewardedVideoAd {
public:
    explicit ApplovinAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable() const override { return rewardVideoAvailable_; }

private:
    bool startVideo() override;
    void receiveLoad(const platform::StatusEvent& event);
    void receiveReward(const platform::StatusEvent& event);
    void preloadVideo() const;
    void backUpOnce();

    bool rewardVideoAvailable_ = false;
    /// Whether an interstitial is being loaded. At other times a load that fails needs no backup.
    bool adRequested_ = false;
};

} // namespace host
