/*
 * Passes what it is told on to a shared `Playback`, which it keeps alive together with any other
 * holder. Without one, a channel reports that it is not playing, with position and volume 0, and
 * `onComplete` returns a default `Connection`.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Playback.h"

namespace platform {

SoundChannel::SoundChannel(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

bool SoundChannel::playing() const {
    return playback_ && playback_->playing();
}

void SoundChannel::stop() {
    if (playback_) {
        playback_->stop();
    }
}

double SoundChannel::position() const {
    return playback_ ? playback_->position() : 0;
}

double SoundChannel::volume() const {
    return playback_ ? playback_->volume() : 0;
}

void SoundChannel::setVolume(double volume) {
    if (playback_) {
        playback_->setVolume(volume);
    }
}

Connection SoundChannel::onComplete(std::function<void()> listener) {
    return playback_ ? playback_->completed.connect(std::move(listener)) : Connection();
}

} // namespace platform
