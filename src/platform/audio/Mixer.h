#pragma once

#include "platform/audio/SoundChannel.h"

#include <memory>
#include <vector>

namespace platform {

class AudioDevice;
class Scheduler;
class Sound;

/// Plays one module's sounds. Positions and ends follow the loop's clock, so they are the same with and
/// without an audio device.
class Mixer {
public:
    Mixer(Scheduler& scheduler, AudioDevice& device);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Plays `sound` from `start` milliseconds in, `repeats` times in all (at least once) and without a
    /// gap. With all 32 channels taken, nothing plays and the answer is an empty channel.
    SoundChannel play(const std::shared_ptr<const Sound>& sound, double start = 0, int repeats = 1);

    void stopAll();

    /// Scales every channel; from 0 to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);

private:
    Scheduler& scheduler_;
    AudioDevice& device_;
    double volume_ = 1;
    std::vector<std::shared_ptr<Playback>> playbacks_;
};

} // namespace platform
