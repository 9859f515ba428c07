#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// AdMob. It joins the mediation even where its extension is not supported.
class AdMobAd final : public SdkAd {
public:
    explicit AdMobAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
};

} // namespace host
