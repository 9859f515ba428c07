#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// An MP3, Ogg, FLAC or WAV sound in mono or stereo. It stays encoded until it is played.
class Sound {
public:
    /// Throws a `common::Error` that names `fileName` when `bytes` are no sound.
    Sound(std::string bytes, std::string fileName);

    /// In milliseconds.
    double length() const { return 1000.0 * static_cast<double>(frames_) / sampleRate_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

    /// The samples, the channels interleaved.
    std::vector<std::int16_t> decode() const;

private:
    std::string bytes_;
    std::string fileName_;
    std::int64_t frames_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
};

} // namespace platform
