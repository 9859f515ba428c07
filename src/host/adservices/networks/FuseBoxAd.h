#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// Fuse. It is asked whether it has an advert before it is told to show one.
class FuseBoxAd final : public SdkAd {
public:
    explicit FuseBoxAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;

private:
    void receiveAvailability(const platform::Value& answer);
    /// Fuse says "not available" twice, by callback and by status event; only the first counts.
    void backUpOnce();

    bool isReady_ = false;
    bool adRequested_ = false;
};

} // namespace host
