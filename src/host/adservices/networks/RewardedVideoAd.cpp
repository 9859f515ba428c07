#include "host/adservices/networks/RewardedVideoAd.h"

#include <utility>

namespace host {

void RewardedVideoAd::showRewardedVideo() {
    // The SDK's next report will be about this video, so an earlier one that is still open has failed.
    endVideo(RewardOutcome::Failed);
    // Marked first, since an SDK may report the outcome from inside the call that starts the video.
    showingRewardedVideo_ = true;
    if (!startVideo()) {
        endVideo(RewardOutcome::Failed);
    }
}

void RewardedVideoAd::endVideo(RewardOutcome outcome) {
    if (std::exchange(showingRewardedVideo_, false)) {
        mediation().reportReward(outcome);
    }
}

} // namespace host
