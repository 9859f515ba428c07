/*
 * Connects AdBuddiz to the mediation: the constructor sets up the extension and enlists last, and
 * `showAd` passes each request on.
 */
#include "host/adservices/networks/AdBudizAd.h"

#include "host/settings/Environment.h"

namespace host {

AdBudizAd::AdBudizAd(IntersitialAdManager& mediation) : SdkAd(mediation, "adbudiz", "sdk.adbuddiz") {
    // Attached before the first calls, so a failure they raise finds its handler.
    backUpOn("didFailToShowAd", "Adbuddiz Failed:{}");
    sdk().call("cacheAds");
    sdk().call("setAndroidPublisherKey",
               {accountKey("adBuddizKeyPrefix") + environment().settings.applicationId()});
    textDebug("Adbuddiz created.");
    enlist();
}

void AdBudizAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    textDebug("Showing Adbuddiz Ad");
    showOrBackUp("showAd");
}

} // namespace host
