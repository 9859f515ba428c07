#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// GameHouse. It stays out of the mediation where its extension is not supported.
class GameHouseAd final : public SdkAd {
public:
    explicit GameHouseAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
};

} // namespace host
