/*
 * Holds the overlays and ties the actions of their buttons to the rest of the host. The
 * constructor registers the handlers first; every overlay added later is given the same asset
 * library and action registry, so their modules share one loading queue and their buttons reach
 * the same handlers. Locations are offered to the overlays in the order of registration.
 */
#include "host/overlays/OverlayManager.h"

#include "common/Strings.h"
#include "host/apis/DeviceStores.h"
#include "host/overlays/XMLOverlay.h"
#include "host/settings/Environment.h"
#include "host/settings/Protocol.h"

namespace host {

OverlayManager::OverlayManager(Environment& environment, const DeviceStores& stores, const Hooks& hooks)
    : environment_(environment), stores_(stores), assets_(environment.runtime) {
    registerActions(hooks);
}

// Defined here, where `XMLOverlay` is a complete type that `unique_ptr` can delete. The overlays
// are the last member, so they go before the library and registry they refer to.
OverlayManager::~OverlayManager() = default;

void OverlayManager::registerOverlay(const std::string& entry) {
    environment_.debug.textDebug("registering overlay:" + entry);
    const auto parts = common::split(entry, ',');
    overlays_.push_back(std::make_unique<XMLOverlay>(parts[0], environment_, assets_, actions_, stores_));
    if (parts.size() > 1) {
        // The entry has the vertical alignment first, `setAlign` the horizontal: "promo,top,right"
        // becomes ("right", "top"). With "promo,top" the horizontal one is empty, which puts the
        // panel at the left and not where its document says.
        overlays_.back()->setAlign(parts.size() > 2 ? parts[2] : "", parts[1]);
    }
}

void OverlayManager::checkOverlaysWithGameLocation(const std::string& location) {
    environment_.debug.textDebug("Check overlay with location of:" + location);
    for (const auto& overlay : overlays_) {
        overlay->checkOverlay(location);
    }
}

void OverlayManager::registerActions(const Hooks& hooks) {
    using Text = ActionManager::Text;
    registrations_ +=
        actions_.registerAction("setVar", [this](Text name, Text value) { setVar(name, value); });
    registrations_ += actions_.registerAction("showQuickLaunchSettings", hooks.showQuickLaunchSettings);
    registrations_ +=
        actions_.registerAction("openApp", [this, open = hooks.openAppPurchasePage](Text packageName) {
            environment_.debug.textDebug("Opening app:" + packageName);
            open(packageName);
        });
    for (const auto* action : {"closeOverlay", "close"}) {
        registrations_ += actions_.registerAction(action, [this](Text name) { closeOverlay(name); });
    }
    const auto notifyGame = hooks.notifyGame;
    registrations_ +=
        actions_.registerAction("rewardedVideoFail", [=] { notifyGame(protocol::CMD_REWARD_VIDEO_FAIL); });
    registrations_ += actions_.registerAction("rewardedVideoSuccess",
                                              [=] { notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE); });
}

void OverlayManager::setVar(const std::string& name, const std::string& value) const {
    // Without a store the value is dropped silently.
    if (auto* store = stores_.instance()) {
        store->data()[name] = value;
        store->flush();
    }
}

void OverlayManager::closeOverlay(const std::string& name) const {
    for (const auto& overlay : overlays_) {
        // The search goes on after a match, so overlays that share a name all close.
        if (overlay->name() == name) {
            overlay->close();
        }
    }
}

} // namespace host
