#pragma once

#include "host/adservices/IntersitialAdManager.h"
#include "host/adservices/networks/SdkAd.h"

namespace host {

/// An adapter that also serves rewarded videos. It sees to it that the game hears exactly one outcome of
/// each video, however many or few the SDK reports.
class RewardedVideoAd : public SdkAd {
public:
    bool supportsRewardedVideo() const final { return true; }
    void showRewardedVideo() final;

protected:
    using SdkAd::SdkAd;

    /// Has the SDK play a video. False when it cannot.
    virtual bool startVideo() = 0;

    bool showingRewardedVideo() const { return showingRewardedVideo_; }
    /// Tells the game, unless no video is waiting for its outcome.
    void endVideo(RewardOutcome outcome);

private:
    bool showingRewardedVideo_ = false;
};

} // namespace host
