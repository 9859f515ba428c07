/*
 * Shows Fuse interstitials in two steps: showAd() asks whether an advert is available, and the
 * callback with the answer either shows it or turns to a backup. Until an event reports that the
 * session has started, a request goes straight to a backup. One flag marks a request that may
 * still need one.
 */
#include "host/adservices/networks/FuseBoxAd.h"

#include <fmt/format.h>

#include <utility>

namespace host {

namespace {

constexpr std::pair<std::string_view, const char*> STATUS_LINES[] = {
    {"AppConfigurationReceived", "Fusebox app configuration received."},
    {"DidCloseInterstitial", "Fusebox closed its interstitial."},
    {"AdAvailabilityRequestError", "Fusebox availability request failed."},
    {"AdAvailabilityRequestAdAvialable", "Fusebox has an ad available."},
    {"LOGGING", "Fusebox log:{}"},
    {"completionCallback", "Fusebox completed."},
};

} // namespace

FuseBoxAd::FuseBoxAd(IntersitialAdManager& mediation) : SdkAd(mediation, "fusebox", "sdk.fuse") {
    sdk().require();
    textDebug("Fusebox created.");
    sdk().call("startSession", {setting("fus")});

    sdk().on("SessionStartReceived", [this](const platform::StatusEvent&) {
        textDebug("Fuxebox session start. Setting isReady to true.");
        isReady_ = true;
    });
    sdk().on("AdAvailabilityRequestAdNotAvialable", [this](const platform::StatusEvent&) {
        textDebug("Fusebox not available");
        backUpOnce();
    });
    sdk().on("availabilityCallback",
             [this](const platform::StatusEvent& event) { receiveAvailability(event.data); });
    // These codes are logged and change nothing in the adapter's state.
    for (const auto& [code, line] : STATUS_LINES) {
        logOn(code, line);
    }
    enlist();
}

void FuseBoxAd::showAd(const std::string&) {
    if (!isReady_) {
        backUp("Fusebox, hasn't been initialized yet. Showing backup ad.");
        return;
    }
    // Set before the question is put, since the answer may arrive from inside the call.
    adRequested_ = true;
    textDebug("Fuse, showAd(), checking if one is available.");
    if (!sdk().attempt("checkAdAvailable")) {
        backUpOnce();
    }
}

void FuseBoxAd::receiveAvailability(const platform::Value& answer) {
    const std::int32_t errorCode = answer.member("error").toInt32();
    // An error code outweighs the flag: an answer with available true and error 3 still leads to
    // the backup.
    if (!answer.member("available").toFlag() || errorCode != 0) {
        textDebug(fmt::format("Fusebox is not available. Error:{}", errorCode));
        backUpOnce();
        return;
    }
    textDebug("Fusebox is availble, showing it.");
    // The base class is told here and not in showAd(), because this is the point at which an
    // advert is about to appear. The caller's location is not kept, so a fixed name stands in for
    // it.
    SdkAd::showAd("fuseCallBack");
    if (!sdk().attempt("showAd")) {
        backUpOnce();
    }
}

void FuseBoxAd::backUpOnce() {
    textDebug("Fusebox, check calling backup.");
    if (std::exchange(adRequested_, false)) {
        backUp("Fusebox, calling backup ad.");
    } else {
        textDebug("Fusebox, An ad was not requested so we don't to a backup");
    }
}

} // namespace host
