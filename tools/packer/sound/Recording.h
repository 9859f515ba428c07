#pragma once

#include <filesystem>
#include <vector>

namespace packer {

/// A stretch of stereo sound, and the few things that mastering does to it.
class Recording {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr std::size_t CHANNELS = 2;

    /// The channels are interleaved; full scale is 1.
    explicit Recording(std::vector<float> samples) : samples_(std::move(samples)) {}

    std::size_t frames() const { return samples_.size() / CHANNELS; }
    double peak() const;
    /// The root mean square of the loudest fifth of a second, which is about what the ear goes by.
    double loudness() const;

    /// Brings the loudness to `decibels` of full scale, or as near as it gets without clipping.
    void level(double decibels);
    /// Drops the end, from where it can no longer be heard.
    void trim();
    /// Cuts the sound to `length` frames. What rings on past the end is heard at the start instead.
    void loop(std::size_t length);

    void writeMp3(const std::filesystem::path& file) const;

private:
    void fadeIn(std::size_t length);
    void fadeOut(std::size_t length);

    std::vector<float> samples_;
};

} // namespace packer
