#pragma once

#include "host/overlays/ActionManager.h"
#include "host/overlays/AssetLibrary.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class DeviceStores;
class XMLOverlay;
struct Environment;

/// Keeps the overlays, offers each location to all of them, and carries out the actions of their buttons.
class OverlayManager {
public:
    /// What the buttons can ask of the rest of the host.
    struct Hooks {
        std::function<void(const std::string& notice)> notifyGame;
        std::function<void(const std::string& packageName)> openAppPurchasePage;
        std::function<void()> showQuickLaunchSettings;
    };

    OverlayManager(Environment& environment, const DeviceStores& stores, const Hooks& hooks);
    OverlayManager(const OverlayManager&) = delete;
    OverlayManager& operator=(const OverlayManager&) = delete;
    ~OverlayManager();

    /// `entry` is "name", "name,vertical alignment" or "name,vertical alignment,horizontal alignment".
    void registerOverlay(const std::string& entry);
    void checkOverlaysWithGameLocation(const std::string& location);
    /// Overlays stay as they are when the app comes back.
    void onActivate() {}

private:
    void registerActions(const Hooks& hooks);
    void setVar(const std::string& name, const std::string& value) const;
    void closeOverlay(const std::string& name) const;

    Environment& environment_;
    const DeviceStores& stores_;
    ActionManager actions_;
    AssetLibrary assets_;
    platform::Connections registrations_;
    std::vector<std::unique_ptr<XMLOverlay>> overlays_;
};

} // namespace host
