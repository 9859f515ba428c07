/*
 * Starts the Chartboost SDK with its two settings and shows interstitials through it; a backup is
 * requested both when the show call fails and when the SDK later reports a failed interstitial.
 */
#include "host/adservices/networks/ChartBoostAd.h"

namespace host {

ChartBoostAd::ChartBoostAd(IntersitialAdManager& mediation)
    : SdkAd(mediation, "chartboost", "sdk.chartboost") {
    textDebug("Starting to create chartboost manager.");
    sdk().call("init", {setting("cbi"), setting("cbs")});
    textDebug("ChartBoost Init Complete");
    logOn("interstitialShowed", "Chartboost: on Interstitial showed: {}");
    backUpOn("interstitialFailed", "Chartboost: on Interstitial failed to load: {}");
    enlist();
}

void ChartBoostAd::showAd(const std::string& location) {
    textDebug("Showing ChartBoost Ad");
    SdkAd::showAd(location);
    showOrBackUp("showInterstitial");
}

} // namespace host
