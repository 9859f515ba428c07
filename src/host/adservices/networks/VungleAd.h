#pragma once

#include "host/adservices/networks/RewardedVideoAd.h"

namespace host {

/// Vungle. Interstitials and videos come from one stock, and a video earns its reward by being watched nearly
/// to its end.
class VungleAd final : public RewardedVideoAd {
public:
    explicit VungleAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
    bool isRewardedVideoAvailable() const override;

private:
    void displayVungleAd();
    bool startVideo() override;
    void receiveViewing(const platform::Value& viewing);
};

} // namespace host
