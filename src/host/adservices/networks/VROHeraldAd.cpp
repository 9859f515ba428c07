/*
 * Switches the mediation to the partner's network during construction, then enlists under the name
 * "herald".
 */
#include "host/adservices/networks/VROHeraldAd.h"

#include "host/adservices/IntersitialAdManager.h"

namespace host {

VROHeraldAd::VROHeraldAd(IntersitialAdManager& mediation) : IntersitialAdBase(mediation, "herald") {
    textDebug("Herald System Active");
    mediation.useHerald = true;
    enlist();
}

} // namespace host
