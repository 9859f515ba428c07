/*
 * Gives the host's helpers double logging, the current game service or null, and the overlay
 * message used on the desktop.
 */
#include "host/shell/hosting/Hosting.h"

#include "host/gameservices/GameServices.h"

namespace host {

void Hosting::logBoth(const std::string& text) const {
    log(text);
    textDebug(text);
}

IGameServicesAPI* Hosting::gameServicesAPI() const {
    return gameServices ? &gameServices->current() : nullptr;
}

void Hosting::showTestMessage(const std::string& text) const {
    // The text is put into the config first, so that it is there when the overlays are checked.
    services.environment.config.set("testingMessage", text);
    services.overlays.checkOverlaysWithGameLocation("message");
}

} // namespace host
