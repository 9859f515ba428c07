/*
 * Connects AppNext to the mediation, showing its adverts as popups.
 */
#include "host/adservices/networks/AppNextAd.h"

#include "host/adservices/IntersitialAdManager.h"

namespace host {

AppNextAd::AppNextAd(IntersitialAdManager& mediation) : SdkAd(mediation, "", "sdk.appnext") {
    announce();
    // The name must be set before the registration below, because the mediation finds providers by
    // name.
    setNetworkName("appnext");
    textDebug("Starting AppNext Instance");
    sdk().call("init", {setting("apn")});
    mediation.includeAdProvider(*this);
}

void AppNextAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    textDebug("Showing AppNext Ad");
    sdk().attempt("showPopup");
}

} // namespace host
