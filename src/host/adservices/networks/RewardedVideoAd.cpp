#include "host/adservices/networks/RewardedVideoAd.h"

#include <utility>

namespace host {

void RewardedVideoAd::showRewardedVideo() {
    if (!startVideo()) {
        mediation().reportReward(RewardOutcome::Failed);
        return;
    }
    // The SDK's next report will be about this video, so an earlier one that is still open has failed.
    if (std::exchange(showingRewardedVideo_, true)) {
        mediation().reportReward(RewardOutcome::Failed);
    }
}

void RewardedVideoAd::endVideo(RewardOutcome outcome) {
    if (std::exchange(showingRewardedVideo_, false)) {
        mediation().reportReward(outcome);
    }
}

} // namespace host
