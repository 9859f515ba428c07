#pragma once

#include "host/EnvironmentFixture.h"
#include "host/adservices/AdNetworks.h"
#include "host/apis/DeviceStores.h"
#include "host/extensions/PAVI.h"
#include "host/extensions/ScreenAnalytics.h"

namespace test {

/// The ad networks of a setup on the platform "nook", and the notices that they send the game.
struct AdsFixture : EnvironmentFixture {
    using EnvironmentFixture::EnvironmentFixture;

    host::PAVI pavi{app.runtime()};
    host::DeviceStores stores{environment};
    host::ScreenAnalytics analytics{environment};
    Texts notices;
    host::AdNetworks networks{
        environment,
        {"nook", pavi, stores, analytics, [this](const std::string& notice) { notices.push_back(notice); }}};
    host::IntersitialAdManager& mediation = networks.mediation();
};

} // namespace test
