#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// MobileCore: an offer wall for an interstitial, and a sticky advert while the game shows its ending.
class MobileCoreAd final : public SdkAd {
public:
    explicit MobileCoreAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
    void receiveGameState(const std::string& state) override;
};

} // namespace host
