/*
 * Shows GameHouse interstitials and judges each one by the text that the show call returns, not by
 * an event. The SDK's events are written to the log and decide nothing.
 */
#include "host/adservices/networks/GameHouseAd.h"

#include "host/adservices/IntersitialAdManager.h"

namespace host {

GameHouseAd::GameHouseAd(IntersitialAdManager& mediation) : SdkAd(mediation, "gamehouse", "sdk.gamehouse") {
    if (sdk().supported()) {
        sdk().call("create", {setting("gho")});
        for (const char* code : {"received", "failed", "opened", "closed", "leaveApplication"}) {
            sdk().on(code, [this](const platform::StatusEvent& event) {
                textDebug("gamehouse onAdEvent:" + describe(event));
            });
        }
        sdk().call("beginRequestingInterstitials");
        mediation.includeAdProvider(*this);
    }
    announce();
}

void GameHouseAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    // A call that fails yields no value and is read as "Failed", so it ends in the backup like any
    // other result that is not "Presented".
    const std::string result =
        sdk().attempt("presentInterstitial", {"interstitial"}).value_or("Failed").toText();
    textDebug("Show AdResult from gamehouse Adapter:" + result);
    if (result == "Presented") {
        textDebug("Ad displayed!");
    } else {
        backUp("Ad failed for:" + networkName());
    }
}

} // namespace host
