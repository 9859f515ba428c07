/*
 * Chains downloads so that one runs at a time: the front of the list is running, and its finish
 * callback removes it and starts the next. Progress passes through a game variable, from which the
 * overall fraction is computed.
 */
#include "game/core/assets/DownloadQueue.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"

namespace game {

namespace {

/// The fraction of the running download.
constexpr const char* RUNNING_FRACTION = "assetDownloadPercent";

} // namespace

void DownloadQueue::add(AssetDownload download) {
    ++count_;
    downloads_.push_back(std::move(download));
    // A size of one means that nothing was running; otherwise an earlier download's finish starts
    // this one.
    if (downloads_.size() == 1) {
        startNext();
    }
}

double DownloadQueue::fraction() const {
    if (count_ == 0) {
        return 1;
    }
    // With four added, two left and the running one at 0.5, the result is (2 + 0.5) / 4 = 0.625.
    const auto finished = static_cast<double>(count_ - downloads_.size());
    return (finished + services_.state.get(RUNNING_FRACTION).toNumber()) / static_cast<double>(count_);
}

void DownloadQueue::publishFraction() {
    services_.state.externalAssetDownloadPercent = fraction();
}

void DownloadQueue::startNext() {
    GameState& state = services_.state;
    if (downloads_.empty()) {
        // The next batch counts from zero; until then fraction() gives 1.
        count_ = 0;
    } else {
        AssetDownload& download = downloads_.front();
        download.onProgress = [this, &state](double arrived) {
            state.set(RUNNING_FRACTION, arrived);
            publishFraction();
        };
        download.onFinish = [this, &state](const AssetDownload& finished) {
            if (finished.complete()) {
                state.set(RUNNING_FRACTION, 1.0);
            }
            downloads_.pop_front();
            startNext();
        };
        download.download(services_);
        state.set(RUNNING_FRACTION, 0.0);
    }
    state.set("downloadingAssets", !downloads_.empty());
    publishFraction();
}

} // namespace game
