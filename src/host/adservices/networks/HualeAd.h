#pragma once

#include "host/adservices/IntersitialAdBase.h"
#include "host/extensions/HualeExtension.h"

namespace host {

/// Huale. It never asks for a backup, and it takes every press of the back key for its own quit dialog.
class HualeAd final : public IntersitialAdBase {
public:
    explicit HualeAd(IntersitialAdManager& mediation);

    void showAd(const std::string& location) override;

private:
    HualeExtension sdk_;
    platform::Connection backKey_;
};

} // namespace host
