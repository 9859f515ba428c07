#include "game/core/assets/PictureWarmup.h"

#include "game/core/assets/AssetStore.h"
#include "platform/loop/Scheduler.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// About 3 ms of decoding PNG pictures; JPEG ones decode faster. A larger picture is decoded alone in its
// frame.
constexpr long long PIXELS_PER_FRAME = 200'000;

} // namespace

PictureWarmup::PictureWarmup(AssetStore& store, platform::Scheduler& scheduler, std::vector<std::string> keys,
                             std::function<void()> ready)
    : store_(store),
      keys_(std::move(keys)),
      ready_(std::move(ready)),
      frames_(scheduler.onFrame([this] { decodeSome(); })) {
    held_.reserve(keys_.size());
}

void PictureWarmup::decodeSome() {
    // The frame that follows may come in the same turn as what began this, such as a pack's arrival.
    if (!begun_) {
        begun_ = true;
        return;
    }
    if (next_ == keys_.size()) {
        frames_.cancel();
        // Last, for it may destroy this.
        std::exchange(ready_, {})();
        return;
    }
    for (long long pixels = 0; next_ < keys_.size();) {
        const std::optional<long long> size = store_.encodedPixels(keys_[next_]);
        if (size && pixels > 0 && pixels + *size > PIXELS_PER_FRAME) {
            return;
        }
        // A picture that fails is reported by the store, and not tried again.
        const std::string& key = keys_[next_++];
        if (size) {
            pixels += std::max(*size, 1LL);
            held_.push_back(store_.getBitmap(key));
        }
    }
}

} // namespace game
