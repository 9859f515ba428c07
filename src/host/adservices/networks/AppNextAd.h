#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// AppNext. It never asks for a backup.
class AppNextAd final : public SdkAd {
public:
    explicit AppNextAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
};

} // namespace host
