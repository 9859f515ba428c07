/*
 * Shows MobileCore's offer wall as the interstitial and lets a sticky advert follow the game's
 * state: "game_end" brings it up, and any other state hides it if it is showing. One status
 * listener logs what the SDK sends.
 */
#include "host/adservices/networks/MobileCoreAd.h"

namespace host {

namespace {

constexpr int LOG_LEVEL_DEBUG = 0;
constexpr int ALL_AD_UNITS = 10;

} // namespace

MobileCoreAd::MobileCoreAd(IntersitialAdManager& mediation)
    : SdkAd(mediation, "mobilecore", "sdk.mobilecore") {
    sdk().call("init", {accountKey("mobileCoreHash"), LOG_LEVEL_DEBUG, ALL_AD_UNITS});
    sdk().onStatus([this](const platform::StatusEvent& event) {
        textDebug("Mobilecore Status:" + event.code);
        textDebug("Mobilecore Status:" + event.level);
        // This failure is recognised by the event's level, so backUpOn(), which goes by the code,
        // would not serve here.
        if (event.level == "OFFERWALL_SHOW_ERROR") {
            backUp("Mobilecore failed.  Showing backup.");
        }
    });
    enlist();
}

void MobileCoreAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    showOrBackUp("showOfferWall");
}

void MobileCoreAd::receiveGameState(const std::string& state) {
    if (state == "game_end") {
        textDebug("Showing stickee");
        sdk().attempt("showStickee");
        return;
    }
    textDebug("Checking for visible stickeze");
    if (sdk().ask("isStickeeShowing")) {
        textDebug("Hiding the Stickeez");
        sdk().attempt("hideStickee");
    }
}

} // namespace host
