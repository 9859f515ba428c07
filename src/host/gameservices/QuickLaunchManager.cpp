#include "host/gameservices/QuickLaunchManager.h"

#include "host/settings/Environment.h"

namespace host {

QuickLaunchManager::QuickLaunchManager(Environment& environment, OverlayCheck checkOverlays)
    : environment_(environment), checkOverlays_(std::move(checkOverlays)) {
    if (environment_.settings.is("qui", "true")) {
        environment_.debug.textDebug("Quicklaunch manager created.");
        extension_.emplace(environment_.runtime).init();
    }
}

void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& location) const {
    environment_.debug.textDebug(" checkOverlaysWithGameLocation");
    if (active() && location == "main_menu") {
        environment_.debug.textDebug("Showing Opt-In");
        extension_->showOptIn();
        checkOverlays_("showQuickLaunchSettingsOverlay");
    }
}

void QuickLaunchManager::showSettings() const {
    if (active()) {
        extension_->showSettings();
    }
}

} // namespace host
