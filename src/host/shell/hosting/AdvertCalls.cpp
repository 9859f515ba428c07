#include "host/shell/hosting/AdvertCalls.h"

#include "common/Numbers.h"
#include "host/adservices/InGameAd.h"
#include "host/adservices/IntersitialAdManager.h"
#include "host/extensions/RateBox.h"
#include "host/shell/hosting/Hosting.h"
#include "platform/Runtime.h"

namespace host {

namespace {

constexpr double GAP_BETWEEN_BANNER_INTERSTITIALS = 45000;

} // namespace

AdvertCalls::AdvertCalls(const Hosting& hosting) : hosting_(hosting) {}

// Defined here because destroying the unique_ptr needs the full InGameAd type, which the header
// only declares.
AdvertCalls::~AdvertCalls() = default;

// The rating check sits in the second branch, so a request on a desktop is not counted.
void AdvertCalls::showAdvertisement(const std::string& location) const {
    hosting_.textDebug("show advertisement:" + location);
    hosting_.log("Calling show advertisment with location: " + location);
    if (hosting_.onDesktop()) {
        hosting_.showTestMessage("Full screen ad called with location:\n" + location +
                                 "\n\nThe actual ad system used will change over time. "
                                 "We monitor and adjust to run the best performing networks.");
    } else if (!bringsUpRatingPrompt()) {
        hosting_.services.ads.showAd(location);
    }
}

void AdvertCalls::requestRewardedVideo() const {
    hosting_.textDebug("GameWrapper:requestRewardedVideo");
    if (hosting_.onDesktop()) {
        hosting_.services.overlays.checkOverlaysWithGameLocation("rewardedVideoTesting");
    } else {
        hosting_.services.ads.requestRewardedVideo();
    }
}

// Says yes on a desktop without asking the ad service, which matches requestRewardedVideo going to
// a test overlay there.
bool AdvertCalls::isRewardedVideoAvailable() const {
    hosting_.textDebug("GameWrapper:isRewardedVideoAvailable");
    return hosting_.onDesktop() || hosting_.services.ads.isRewardedVideoAvailable();
}

void AdvertCalls::showBanner(platform::Point position) {
    auto& environment = hosting_.services.environment;
    if (environment.settings.is("gas", "true")) {
        accompanyWithInterstitial();
    }
    // The old banner has to be shut down explicitly before it is replaced, as the assignment below
    // would merely destroy it.
    removeBanner();
    inGameAd_ = std::make_unique<InGameAd>(environment, *hosting_.context, hosting_.services.gameData,
                                           environment.settings.applicationId());
    hosting_.textDebug("showing ad");
    inGameAd_->loadAndShowAd(common::toInt32(position.x), common::toInt32(position.y));
}

void AdvertCalls::showNextAd() const {
    if (inGameAd_) {
        inGameAd_->showNextAd();
    }
}

void AdvertCalls::removeBanner() {
    // Moving the pointer out first means that hasBanner already says no while the banner shuts
    // down. Without a banner nothing happens.
    if (const auto banner = std::move(inGameAd_)) {
        banner->shutdownAd();
    }
}

// True just for the request whose count turns the conditions from unmet to met. Later requests
// find them met before the count, so their adverts show again.
bool AdvertCalls::bringsUpRatingPrompt() const {
    const auto& rateBox = hosting_.services.rateBox;
    if (!rateBox.inUse()) {
        return false;
    }
    hosting_.textDebug("incrementing rate box");
    // Must be read before countEvent, or the change could not be told.
    const bool metBefore = rateBox.areRatingConditionsMet();
    rateBox.countEvent();
    return rateBox.areRatingConditionsMet() && !metBefore;
}

void AdvertCalls::accompanyWithInterstitial() {
    const double now = hosting_.services.environment.runtime.scheduler().now();
    // The comparison is strict: after an interstitial at 10000 the next may come at 55001, not at
    // 55000. Only those that come with a banner set this time; a direct showAdvertisement leaves
    // it alone.
    if (now > lastAdShown_ + GAP_BETWEEN_BANNER_INTERSTITIALS) {
        lastAdShown_ = now;
        showAdvertisement("synced with internall 300x250");
    } else {
        hosting_.textDebug("Ad already shown within the last 45 seconds.");
    }
}

} // namespace host
