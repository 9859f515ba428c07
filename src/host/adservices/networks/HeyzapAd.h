#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// Heyzap. An advert that fails to show asks for a backup; one that fails to be fetched does not.
class HeyzapAd final : public SdkAd {
public:
    explicit HeyzapAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
};

} // namespace host
