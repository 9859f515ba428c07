/*
 * Starts, counts and stops one module's playbacks. Each is shared with the `SoundChannel` returned
 * for it, so dropping it here does not invalidate the channel.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Playback.h"
#include "platform/audio/Sound.h"
#include "platform/loop/Scheduler.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::ptrdiff_t CHANNELS = 32;

} // namespace

Mixer::Mixer(Scheduler& scheduler, AudioDevice& device) : scheduler_(scheduler), device_(device) {}

Mixer::~Mixer() {
    stopAll();
}

SoundChannel Mixer::play(const std::shared_ptr<const Sound>& sound, double start, int repeats) {
    // Those that have ended but may still be heard are kept, so that `stopAll` can silence them;
    // the count below leaves them out, and they take up no channel.
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->sounding(); });
    const auto taken = std::count_if(playbacks_.begin(), playbacks_.end(), std::mem_fn(&Playback::playing));
    // A module that has been unloaded may still be on its way out of the call that did it.
    if (!sound || taken >= CHANNELS || start >= sound->length() || scheduler_.scope()->stopped()) {
        return {};
    }
    // Negative and NaN starts both become 0, since neither is greater than 0; a `repeats` of 0 or
    // less plays once.
    playbacks_.push_back(std::make_shared<Playback>(scheduler_, device_, sound, start > 0 ? start : 0,
                                                    std::max(repeats, 1), volume_));
    return SoundChannel(playbacks_.back());
}

void Mixer::stopAll() {
    for (const auto& playback : playbacks_) {
        playback->stop();
    }
    playbacks_.clear();
}

void Mixer::setVolume(double volume) {
    volume_ = boundedVolume(volume);
    for (const auto& playback : playbacks_) {
        playback->setMixerVolume(volume_);
    }
}

} // namespace platform
