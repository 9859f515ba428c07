/*
 * Times one playing of a sound by the scheduler's clock, with the device's voice merely following.
 * Timers end the looping and complete the playing, so this works the same when the voice is null.
 */
#include "platform/audio/Playback.h"

#include "platform/audio/Sound.h"
#include "platform/loop/Scheduler.h"

#include <cmath>

namespace platform {
namespace {

constexpr double LONGEST_OUTPUT_LAG = 500;

} // namespace

Playback::Playback(Scheduler& scheduler, AudioDevice& device, const std::shared_ptr<const Sound>& sound,
                   double start, int laps, double mixerVolume)
    : scheduler_(scheduler),
      length_(sound->length()),
      mixerVolume_(mixerVolume),
      voice_(device.play(sound, start, laps > 1 ? AudioDevice::Looping::Yes : AudioDevice::Looping::No,
                         mixerVolume)) {
    // The time at which position 0 would have been played.
    origin_ = scheduler_.now() - start;
    const double duration = length_ * laps - start;
    if (laps > 1 && voice_) {
        // Looping is switched off midway through the last lap. For three laps of 1000 from 200,
        // the duration is 2800, the last lap begins at 1800 and the timer fires at 2300.
        lastLap_ = scheduler_.after(duration - length_ / 2, [this] { voice_->endLoop(); });
    }
    end_ = scheduler_.after(duration, [this] { complete(); });
}

void Playback::stop() {
    // Read first, because `position` stops following the clock once `playing_` is false.
    endPosition_ = position();
    playing_ = false;
    lastLap_.cancel();
    end_.cancel();
    voice_.reset();
}

double Playback::position() const {
    return playing_ ? std::fmod(scheduler_.now() - origin_, length_) : endPosition_;
}

void Playback::setVolume(double volume) {
    volume_ = boundedVolume(volume);
    setMixerVolume(mixerVolume_);
}

void Playback::setMixerVolume(double volume) {
    mixerVolume_ = volume;
    if (voice_) {
        voice_->setGain(volume_ * mixerVolume_);
    }
}

void Playback::complete() {
    playing_ = false;
    endPosition_ = length_;
    // Keeps `sounding` true and the voice alive while the speakers catch up.
    end_ = scheduler_.after(LONGEST_OUTPUT_LAG, [this] { stop(); });
    completed.emit();
}

} // namespace platform
