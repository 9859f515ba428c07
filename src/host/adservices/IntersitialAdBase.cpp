/*
 * The common ground of the ad providers: it holds the network's name and reaches the settings and
 * the debug log through the mediation, so a provider needs no environment of its own.
 */
#include "host/adservices/IntersitialAdBase.h"

#include "host/adservices/IntersitialAdManager.h"
#include "host/settings/Environment.h"

namespace host {

IntersitialAdBase::IntersitialAdBase(IntersitialAdManager& mediation, std::string networkName)
    : mediation_(mediation), networkName_(std::move(networkName)) {}

void IntersitialAdBase::showAd(const std::string& location) {
    textDebug("Showing ad in location:" + location + " using provider:" + networkName_);
}

Environment& IntersitialAdBase::environment() const {
    return mediation_.environment();
}

void IntersitialAdBase::textDebug(const std::string& text) const {
    environment().debug.textDebug(text);
}

void IntersitialAdBase::announce() const {
    textDebug("Created Ad Provider:" + networkName_);
}

// The registry keeps this object's address, so the provider must stay where it was made.
void IntersitialAdBase::enlist() {
    announce();
    mediation_.includeAdProvider(*this);
}

} // namespace host
