#pragma once

#include "host/adservices/networks/SdkAd.h"

namespace host {

/// AdBuddiz. Its publisher key is a prefix, kept in the deployment, before the application id.
class AdBudizAd final : public SdkAd {
public:
    explicit AdBudizAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;
};

} // namespace host
