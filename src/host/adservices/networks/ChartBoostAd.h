#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// Chartboost, under the app id `cbi` and the signature `cbs`.
class ChartBoostAd final : public SdkAd {
public:
    explicit ChartBoostAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
};

} // namespace host
