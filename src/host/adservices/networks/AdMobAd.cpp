/*
 * Connects AdMob to the mediation, with one call for each request that both loads the advert and
 * shows it.
 */
#include "host/adservices/networks/AdMobAd.h"

namespace host {

AdMobAd::AdMobAd(IntersitialAdManager& mediation) : SdkAd(mediation, "admob", "sdk.admob") {
    // Only the setup depends on support; the event handlers and the registration below follow in
    // either case.
    if (sdk().supported()) {
        sdk().call("init", {setting("adm")});
        textDebug("admob v" + sdk().askText("getVersion", "", "") + " Initialized!");
        textDebug("with id:" + setting("adm").toText());
    } else {
        textDebug("admob is not supported.");
    }
    backUpOn("failedToReceiveAd", "ERROR receiving ad, reason: '{}'");
    logOn("receivedAd", "admob: received an ad");
    logOn("screenPresented", "admob: screen presented");
    logOn("screenDismissed", "admob: screen dismissed");
    logOn("leaveApplication", "admob: leaving the application");
    enlist();
}

// The base's `showAd` is not called, so the location is not logged.
void AdMobAd::showAd(const std::string&) {
    constexpr bool SHOW_WHEN_LOADED = true;
    textDebug("Calling admob intersitial.");
    showOrBackUp("loadInterstitial", {setting("adm"), SHOW_WHEN_LOADED});
}

} // namespace host
