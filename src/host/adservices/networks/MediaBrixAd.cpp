/*
 * Serves interstitials and rewarded videos from two MediaBrix zones, each of which must be loaded
 * before it can be shown. init() connects the SDK's events and starts it; the "started" event
 * loads both zones, a "ready" event sets the flag of its zone, and showing takes that flag away
 * again. When a zone closes or fails to show it is loaded anew, so that the next advert is
 * prepared ahead of time.
 */
#include "host/adservices/networks/MediaBrixAd.h"

#include "host/settings/Environment.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/window/WindowSystem.h"

#include <fmt/format.h>

#include <utility>

namespace host {

namespace {

constexpr const char* FLEX_ZONE = "Android_Flex";
constexpr const char* REWARDS_ZONE = "Android_Rewards";

platform::Value makeLoadVariables() {
    platform::Value::Map variables = {
        {"title", "Level Complete!"},
        {"achievementText", "Level Complete!"},
        {"rewardText", "Unlock next level for free!"},
        {"useMBbutton", "true"},
    };
    // Each of these texts is its own name behind a prefix: "enticeText" is sent as "QM
    // enticeText".
    for (const std::string placeholder : {"optinbuttonText", "enticeText", "rescueTitle", "loadingText"}) {
        variables[placeholder] = "QM " + placeholder;
    }
    return variables;
}

} // namespace

MediaBrixAd::MediaBrixAd(IntersitialAdManager& mediation) : RewardedVideoAd(mediation, "", "sdk.mediabrix") {
    sdk().require();
    enlist();
}

void MediaBrixAd::init() {
    textDebug("Creating MediaBrix Ad Manager.");
    // The server's weight lists have no name for this network; it is given Vungle's share.
    setNetworkName("vungle");
    textDebug("It is using a network name of vungle.");
    loadVariables_ = makeLoadVariables();
    log("Test Vars Set");

    platform::Runtime& runtime = environment().runtime;
    follow(runtime.windows().activated, "onResume", "resume");
    follow(runtime.windows().deactivated, "onPause", "pause");
    follow(runtime.exiting(), "onExiting", "destroy");

    // Passes on just the event's level, which the callbacks take as the name of the zone. The
    // listeners are in place before "initialize" is called, so an event sent during that call is
    // heard.
    const auto receive = [this](std::string_view code, void (MediaBrixAd::*callback)(const std::string&)) {
        sdk().on(code,
                 [this, callback](const platform::StatusEvent& event) { (this->*callback)(event.level); });
    };
    receive("rewardConfirmation", &MediaBrixAd::onAdRewardConfirmation);
    receive("adClosed", &MediaBrixAd::onAdClosed);
    receive("adReady", &MediaBrixAd::onAdReady);
    receive("adUnavailable", &MediaBrixAd::onAdUnavailable);
    receive("started", &MediaBrixAd::onStarted);
    sdk().call("initialize",
               {runtime.descriptor().deployment("mediaBrixServer") + "manifest/", setting("mbr")});
}

void MediaBrixAd::showAd(const std::string&) {
    if (!takeZone(FLEX_ZONE, flexReady_)) {
        mediation().showBackupAd();
    } else if (!showOrBackUp("show", {FLEX_ZONE})) {
        // A zone that did not show will not close, which is when it would have been loaded again.
        load(FLEX_ZONE);
    }
}

bool MediaBrixAd::isRewardedVideoAvailable() const {
    log(fmt::format("isRewardAvailable:{}", rewardsReady_));
    return rewardsReady_;
}

bool MediaBrixAd::startVideo() {
    if (!takeZone(REWARDS_ZONE, rewardsReady_)) {
        return false;
    }
    // Drops a confirmation left over from an earlier video, which would otherwise earn the reward
    // for this one.
    rewarded_ = false;
    if (sdk().attempt("show", {REWARDS_ZONE})) {
        return true;
    }
    // takeZone() has already cleared the flag and no closing will follow, so without this load the
    // zone would not become ready again.
    load(REWARDS_ZONE);
    return false;
}

void MediaBrixAd::onAdRewardConfirmation(const std::string& zone) {
    log(zone + ":onAdRewardConfirmation");
    if (zone == REWARDS_ZONE) {
        // The confirmation is held until the zone closes; onAdClosed() then reports the outcome
        // and clears it.
        rewarded_ = true;
    }
}

void MediaBrixAd::onAdClosed(const std::string& zone) {
    if (zone != REWARDS_ZONE) {
        log(zone + ":onAdClosed");
        if (zone == FLEX_ZONE) {
            load(zone);
        }
    } else if (std::exchange(rewarded_, false)) {
        log(zone + ":onAdClosed & Rewarded");
        endVideo(RewardOutcome::Earned);
        load(zone);
    } else {
        // A video that closes without a confirmation counts as failed, however much of it was
        // watched.
        log(zone + ":onAdClosed & not rewarded");
        load(zone);
        endVideo(RewardOutcome::Failed);
    }
}

void MediaBrixAd::onAdReady(const std::string& zone) {
    log(zone + ":onAdReady");
    if (zone == FLEX_ZONE) {
        flexReady_ = true;
    } else if (zone == REWARDS_ZONE) {
        rewardsReady_ = true;
    }
}

void MediaBrixAd::onAdUnavailable(const std::string& zone) {
    log(zone + ":onAdUnavailable");
}

void MediaBrixAd::onStarted(const std::string&) {
    log("onStarted");
    load(REWARDS_ZONE);
    load(FLEX_ZONE);
}

// The listener keeps the two pointers and not copies of the text, so both must outlive it; string
// literals do.
void MediaBrixAd::follow(platform::Signal<>& appEvent, const char* line, const char* function) {
    lifeCycle_ += environment().runtime.scheduler().listen(appEvent, [this, line, function] {
        log(line);
        sdk().attempt(function);
    });
}

void MediaBrixAd::load(const std::string& zone) const {
    sdk().attempt("load", {zone, loadVariables_});
}

// `ready` refers to one of the adapter's own flags, which is how a const method can clear it. A
// second request before the next "ready" event therefore finds the zone not ready.
bool MediaBrixAd::takeZone(const std::string& zone, bool& ready) const {
    log(zone + (ready ? ":Showing" : ":Is Not Ready"));
    return std::exchange(ready, false);
}

void MediaBrixAd::log(const std::string& text) const {
    textDebug("MediaBrix :" + text);
}

} // namespace host
