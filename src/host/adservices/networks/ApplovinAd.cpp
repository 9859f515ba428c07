/*
 * Serves AppLovin interstitials and rewarded videos through the extension, while the SDK's events
 * report what became of each request. An interstitial is loaded and shown by one call, whereas a
 * video is preloaded in advance and offered once its load has succeeded. Two flags carry the state
 * from calls to events: one says that a video is ready, the other that an interstitial may still
 * need a backup.
 */
#include "host/adservices/networks/ApplovinAd.h"

#include <utility>

namespace host {

namespace {

constexpr std::string_view REWARDED_VIDEO = "rewardedVideo";
constexpr int NO_FILL = 204;

constexpr std::pair<std::string_view, const char*> REFUSAL_LINES[] = {
    {"userOverQuota", "AppLovin Ad Failed, over quota"},
    {"rewardRejected", "AppLovin Ad Failed, reward rejected by server"},
    {"userDeclined", "AppLovin Ad Failed, user declined"},
};

std::string refusalLine(const platform::StatusEvent& event) {
    for (const auto& [description, line] : REFUSAL_LINES) {
        if (event.level == description) {
            return line;
        }
    }
    return "AppLovin Ad Failed, with error:" + event.data.member("errorCode").toText();
}

} // namespace

ApplovinAd::ApplovinAd(IntersitialAdManager& mediation)
    : RewardedVideoAd(mediation, "applovin", "sdk.applovin") {
    textDebug("Creating Applovin Ad");
    sdk().call("setSdkKey", {accountKey("appLovinKey")});
    sdk().call("initializeSdk");
    sdk().on("adLoad", std::bind_front(&ApplovinAd::receiveLoad, this));
    sdk().on("reward", std::bind_front(&ApplovinAd::receiveReward, this));
    preloadVideo();
    enlist();
}

void ApplovinAd::showAd(const std::string& location) {
    SdkAd::showAd(location);
    // Set before the call, so that a failure reported from inside it still finds the request open.
    adRequested_ = true;
    if (!sdk().attempt("loadAndShowInterstitial")) {
        backUpOnce();
    }
}

bool ApplovinAd::startVideo() {
    // The attempt uses up the preloaded video whether or not the SDK takes the call; the next
    // successful load makes one available again.
    rewardVideoAvailable_ = false;
    return sdk().attempt("showRewardedVideo").has_value();
}

void ApplovinAd::receiveLoad(const platform::StatusEvent& event) {
    const std::string& adType = event.level;
    textDebug("AppLovin adLoadEvent with adType:" + adType);
    if (event.data.member("success").toFlag()) {
        if (adType == REWARDED_VIDEO) {
            rewardVideoAvailable_ = true;
        } else {
            adRequested_ = false;
        }
        textDebug("AppLovin was succesful");
        return;
    }
    const platform::Value code = event.data.member("errorCode");
    textDebug(code.toInt32() == NO_FILL ? "AppLovin Ad Failed, no fill."
                                        : "AppLovin Ad Failed, for someting else:" + code.toText());
    // A failed video load comes here too, and does nothing unless an interstitial request is open.
    backUpOnce();
}

void ApplovinAd::receiveReward(const platform::StatusEvent& event) {
    if (event.level == "rewardValidated") {
        endVideo(RewardOutcome::Earned);
        preloadVideo();
    } else {
        textDebug(refusalLine(event));
        endVideo(RewardOutcome::Failed);
    }
}

void ApplovinAd::preloadVideo() const {
    sdk().attempt("preloadRewardedVideo");
}

void ApplovinAd::backUpOnce() {
    // Reading and clearing the flag in one step limits a request to one backup, although both a
    // refused call and a failed load lead here.
    if (std::exchange(adRequested_, false)) {
        mediation().showBackupAd();
    }
}

} // namespace host
