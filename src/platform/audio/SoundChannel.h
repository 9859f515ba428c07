#pragma once

#include "platform/loop/Connection.h"

#include <functional>
#include <memory>

namespace platform {

class Playback;

/// The remote control of one sound that `Mixer::play` started. Letting go of it lets the sound play on. An
/// empty channel, and one whose sound has ended, ignores what it is told.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::shared_ptr<Playback> playback);

    bool playing() const;
    void stop();

    /// Milliseconds into the sound; after a stop, where it stopped.
    double position() const;

    /// From 0 to 1.
    double volume() const;
    void setVolume(double volume);

    /// `listener` is called when the sound has played to its end, not when it is stopped.
    Connection onComplete(std::function<void()> listener);

private:
    std::shared_ptr<Playback> playback_;
};

} // namespace platform
