#pragma once

#include <functional>
#include <string>

namespace host {

class DeviceStores;
class PAVI;
class ScreenAnalytics;

/// What the ad mediation needs of the rest of the host.
struct AdHost {
    std::string platformName;
    const PAVI& pavi;
    const DeviceStores& deviceStores;
    const ScreenAnalytics& analytics;
    /// Sends a notice to the game, if one runs.
    std::function<void(const std::string& notice)> notifyGame;
};

} // namespace host
