#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/loop/Signal.h"

#include <memory>

namespace platform {

class Scheduler;

/// One playing of a sound: what a `Mixer` and the `SoundChannel`s that it hands out share.
class Playback {
public:
    /// `start` lies inside the sound. Laps after the first begin at its beginning.
    Playback(Scheduler& scheduler, AudioDevice& device, const std::shared_ptr<const Sound>& sound,
             double start, int laps, double mixerVolume);

    bool playing() const { return playing_; }
    /// Whether the device may still be busy with it: the speakers lag a little behind the clock.
    bool sounding() const { return end_.active(); }
    void stop();

    double position() const;

    double volume() const { return volume_; }
    void setVolume(double volume);
    void setMixerVolume(double volume);

    Signal<> completed;

private:
    void complete();

    Scheduler& scheduler_;
    double length_;
    double origin_;
    double endPosition_ = 0;
    bool playing_ = true;
    double volume_ = 1;
    double mixerVolume_;
    std::unique_ptr<AudioDevice::Voice> voice_;
    Connection lastLap_;
    Connection end_;
};

/// `volume` brought into the range from 0 to 1; NaN is silence.
inline double boundedVolume(double volume) {
    return volume > 1 ? 1 : volume > 0 ? volume : 0;
}

} // namespace platform
