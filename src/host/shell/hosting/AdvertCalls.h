#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <string>

namespace host {

class InGameAd;
struct Hosting;

/// The game's way to adverts: interstitials, rewarded videos and the house banner.
class AdvertCalls {
public:
    explicit AdvertCalls(const Hosting& hosting);
    ~AdvertCalls();

    /// Each request also counts for the rating prompt, and gives way to it when it is the one that brings it
    /// up.
    void showAdvertisement(const std::string& location) const;

    /// The outcome reaches the game later, as a notice.
    void requestRewardedVideo() const;
    bool isRewardedVideoAvailable() const;

    /// Replaces the banner by a new one at a point of the stage.
    void showBanner(platform::Point position);
    void showNextAd() const;
    bool hasBanner() const { return inGameAd_ != nullptr; }
    void removeBanner();

private:
    bool bringsUpRatingPrompt() const;
    void accompanyWithInterstitial();

    const Hosting& hosting_;
    double lastAdShown_ = -50000; ///< Long enough ago for the first banner to have its interstitial.
    std::unique_ptr<InGameAd> inGameAd_;
};

} // namespace host
