/*
 * Serves interstitials and rewarded videos through the Vungle SDK, asking it about availability at
 * each request instead of keeping a flag. Both kinds of advert end in the same "adViewed" event,
 * so the base class's record of a waiting video decides whether a viewing is judged at all. The
 * share that was watched then settles the reward.
 */
#include "host/adservices/networks/VungleAd.h"

#include <fmt/format.h>

namespace host {

namespace {

/// More than this share of a video must have been watched.
constexpr double REWARDED_SHARE = 0.9;

} // namespace

VungleAd::VungleAd(IntersitialAdManager& mediation) : RewardedVideoAd(mediation, "vungle", "sdk.vungle") {
    if (sdk().supported()) {
        textDebug("Vungle Initialized:" + setting("vun").toText());
        // The setting is wrapped in a list, so the function receives one argument that is itself a
        // list.
        sdk().call("create", {platform::Value(platform::Value::List{setting("vun")})});
        sdk().call("setIncentivizedBackButtonEnabled", {true});
    } else {
        textDebug("Vungle is not supported. Most likely its extension is missing from the build.");
    }
    // Comes after the check above, so that the hint about the extension is logged first.
    sdk().require();
    sdk().on("adFinished", [this](const platform::StatusEvent& event) {
        textDebug(fmt::format("Vungle on Ad Finished:{}", event.data.member("productSheet").toFlag()));
    });
    logOn("adStarted", "Vungle onAdStarted");
    sdk().on("adViewed", [this](const platform::StatusEvent& event) { receiveViewing(event.data); });
    enlist();
}

void VungleAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    displayVungleAd();
}

bool VungleAd::isRewardedVideoAvailable() const {
    return sdk().ask("isAdAvailable");
}

void VungleAd::displayVungleAd() {
    // Watching this advert must not earn the reward of a video that the SDK never reported on.
    endVideo(RewardOutcome::Failed);
    if (!sdk().ask("isAdAvailable")) {
        backUp("No Ad available from Vungle.  Showing backup.");
        return;
    }
    textDebug("Displaying interstitial ad...");
    showOrBackUp("displayAd");
}

bool VungleAd::startVideo() {
    if (!isRewardedVideoAvailable()) {
        textDebug("No rewarded videos are available.");
        return false;
    }
    textDebug("Calling rewarded vungle video");
    // What counts is that the call went through; the value it returned is not looked at.
    return sdk().attempt("displayIncentivizedAd", {"", true}).has_value();
}

void VungleAd::receiveViewing(const platform::Value& viewing) {
    textDebug(fmt::format("Vungle Ad Complete.  Was it rewarded:{}", showingRewardedVideo()));
    if (!showingRewardedVideo()) {
        return;
    }
    const platform::Value watched = viewing.member("watched");
    const platform::Value length = viewing.member("length");
    textDebug("watched:" + watched.toText());
    textDebug("length:" + length.toText());
    // The share must exceed the limit: 28 watched of a length of 30 gives about 0.93 and earns the
    // reward, while 27 of 30 gives 0.9 and does not.
    const bool earned = watched.toNumber() / length.toNumber() > REWARDED_SHARE;
    textDebug(earned ? "reward success" : "reward fail");
    endVideo(earned ? RewardOutcome::Earned : RewardOutcome::Failed);
}

} // namespace host
