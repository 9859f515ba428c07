/*
 * Measures and masters interleaved stereo samples in memory, then writes them as MP3. level takes
 * its gain from both loudness and peak, while trim and loop change the length and finish with
 * short fades so that the new ends do not click. The methods change the same sample buffer in
 * place, so their order matters to the caller.
 */
#include "packer/sound/Recording.h"

#include "common/Error.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace packer {
namespace {

/// Leaves room for the overshoot that MP3 adds, and for whatever else is playing.
constexpr double HIGHEST_PEAK = 0.5;
constexpr double QUIETEST_HEARD = 0.002;
// A fifth of a second is 8820 frames, which makes 17640 samples with both channels counted.
constexpr std::size_t LOUDNESS_SAMPLES = Recording::SAMPLE_RATE / 5 * Recording::CHANNELS;
constexpr std::size_t TAIL_FADE_FRAMES = Recording::SAMPLE_RATE / 50;
constexpr std::size_t SEAM_FADE_FRAMES = Recording::SAMPLE_RATE / 500;
/// From 0 (best) to 1 (smallest).
constexpr double COMPRESSION = 0.3;

} // namespace

double Recording::peak() const {
    double highest = 0;
    for (const double sample : samples_) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

double Recording::loudness() const {
    const auto energyAt = [this](std::size_t index) { return double(samples_[index]) * samples_[index]; };
    double energy = 0;
    double highest = 0;
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        // The sum slides along: each sample enters it and the one 17640 places earlier leaves, so
        // the whole buffer takes one pass. A sound shorter than the window is still divided by the
        // full window and so counts as quieter.
        energy += energyAt(index) - (index < LOUDNESS_SAMPLES ? 0 : energyAt(index - LOUDNESS_SAMPLES));
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / LOUDNESS_SAMPLES);
}

void Recording::level(double decibels) {
    // The smaller gain wins. For -20 dB the target is 0.1: a loudness of 0.05 asks for a gain of
    // 2, but a peak of 0.4 allows only 0.5 / 0.4 = 1.25. The sound must not be silent, as both
    // divisions need a value above 0.
    const double gain = std::min(std::pow(10, decibels / 20) / loudness(), HIGHEST_PEAK / peak());
    for (float& sample : samples_) {
        sample *= float(gain);
    }
}

void Recording::trim() {
    while (!samples_.empty() && std::abs(samples_.back()) < QUIETEST_HEARD) {
        samples_.pop_back();
    }
    // The loop above may stop between the two channels of a frame; 7 samples left become 3 frames,
    // or 6 samples.
    samples_.resize(frames() * CHANNELS);
    fadeOut(TAIL_FADE_FRAMES);
}

void Recording::loop(std::size_t length) {
    std::vector<float> looped(length * CHANNELS);
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        // `length` must be above 0. With 100 frames, sample 203 is added to sample 3; the buffer's
        // size is even, so left stays left. Adding can raise the peak, which is why levelling
        // belongs after this.
        looped[index % looped.size()] += samples_[index];
    }
    samples_ = std::move(looped);
    // The encoder takes what lies beyond both ends for silence, so the ends must meet at zero.
    fadeIn(SEAM_FADE_FRAMES);
    fadeOut(SEAM_FADE_FRAMES);
}

void Recording::fadeIn(std::size_t length) {
    for (std::size_t index = 0; index < std::min(length * CHANNELS, samples_.size()); ++index) {
        const std::size_t frame = index / CHANNELS;
        // Both samples of a frame get the same factor, starting from 0; with a length of 88, frame
        // 44 gets one half.
        samples_[index] *= float(frame) / float(length);
    }
}

void Recording::fadeOut(std::size_t length) {
    // Reversing swaps the channels for a moment, which does no harm because the fade treats both
    // alike and the second reversal puts them back.
    std::ranges::reverse(samples_);
    fadeIn(length);
    std::ranges::reverse(samples_);
}

void Recording::writeMp3(const std::filesystem::path& file) const {
    SF_INFO format{};
    format.samplerate = SAMPLE_RATE;
    format.channels = int(CHANNELS);
    format.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &format),
                                                            sf_close);
    double compression = COMPRESSION;
    const auto count = sf_count_t(frames());
    // The compression level has to be set before the first samples are written. The count is in
    // frames, not samples. If opening failed, sf_strerror reports on the null handle why.
    if (!out || !sf_command(out.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression) ||
        sf_writef_float(out.get(), samples_.data(), count) != count) {
        throw common::Error(fmt::format("cannot write MP3: {}", sf_strerror(out.get())));
    }
}

} // namespace packer
