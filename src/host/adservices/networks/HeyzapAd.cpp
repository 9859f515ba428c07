/*
 * Starts the Heyzap SDK with the publisher id from the deployment settings and shows interstitials
 * through it; a show call that fails outright also leads to a backup.
 */
#include "host/adservices/networks/HeyzapAd.h"

namespace host {

HeyzapAd::HeyzapAd(IntersitialAdManager& mediation) : SdkAd(mediation, "heyzap", "sdk.heyzap") {
    constexpr int NO_FLAGS = 0;
    textDebug("Starting Heyzap Instance");
    sdk().call("start", {accountKey("heyzapPublisherId"), NO_FLAGS});
    textDebug("Setting up Heyzap Events");
    backUpOn("failed", "Heyzap Ad Failed");
    logOn("fetch_failed", "Heyzap Fetch Failed");
    enlist();
}

void HeyzapAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    showOrBackUp("showInterstitial");
}

} // namespace host
