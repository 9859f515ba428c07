#include "game/core/assets/PictureWarmup.h"

#include "game/core/assets/AssetStore.h"
#include "platform/display/PictureCodec.h"
#include "platform/loop/Scheduler.h"

#include <utility>

namespace game {

namespace {

// About 3 ms of decoding. A picture that cannot be read in bands, and is larger than what is left of this, is
// decoded alone in the next frame.
constexpr long long PIXELS_PER_FRAME = 250'000;

} // namespace

PictureWarmup::PictureWarmup(AssetStore& store, platform::Scheduler& scheduler, std::vector<std::string> keys,
                             std::function<void()> ready)
    : store_(store),
      keys_(std::move(keys)),
      ready_(std::move(ready)),
      frames_(scheduler.onFrame([this] { decodeSome(); })) {
    held_.reserve(keys_.size());
}

PictureWarmup::~PictureWarmup() = default;

void PictureWarmup::decodeSome() {
    // The frame that follows may come in the same turn as what began this, such as a pack's arrival.
    if (!begun_) {
        begun_ = true;
        return;
    }
    if (next_ == keys_.size()) {
        frames_.cancel();
        // Last, for it may destroy this.
        if (auto ready = std::exchange(ready_, {})) {
            ready();
        }
        return;
    }
    for (long long left = PIXELS_PER_FRAME; left > 0 && next_ < keys_.size();) {
        const long long taken = step(left);
        if (taken == 0) {
            return;
        }
        left -= taken;
    }
}

long long PictureWarmup::step(long long pixels) {
    const std::string& key = keys_[next_];
    try {
        if (!reading_) {
            std::optional<platform::Asset> asset = store_.undecoded(key);
            if (!asset) {
                ++next_; // Decoded already, or no picture.
                return 1;
            }
            auto reader = std::make_unique<platform::PictureReader>(asset->bytes(), asset->fileName(),
                                                                    asset->density());
            reading_.emplace(Reading{std::move(*asset), std::move(reader)});
        }
        platform::PictureReader& reader = *reading_->reader;
        if (pixels < PIXELS_PER_FRAME && reader.comesWhole() && reader.pixelsLeft() > pixels) {
            return 0;
        }
        const long long taken = std::max(reader.read(pixels), 1LL);
        if (reader.pixelsLeft() == 0) {
            held_.push_back(store_.share(key, reader.bitmap()));
            reading_.reset();
            ++next_;
        }
        return taken;
    } catch (const std::exception& error) {
        store_.fail(key, error);
        reading_.reset();
        ++next_;
        return 1;
    }
}

} // namespace game
