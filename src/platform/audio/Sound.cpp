/*
 * Checks an encoded sound once and decodes it on demand. `Sound` keeps the encoded bytes, and both
 * its constructor and `decode` open a fresh `Decoder` on them, which serves libsndfile through
 * callbacks. The constructor refuses what `decode` could not handle, so the stored frame count,
 * channels and rate are usable afterwards.
 */
#include "platform/audio/Sound.h"

#include "common/Error.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// A quarter of an hour of stereo at 48 kHz.
constexpr sf_count_t MOST_SAMPLES = 15L * 60 * 48'000 * 2;

/// libsndfile's view of bytes in memory.
class Decoder {
public:
    // The bytes are only viewed and must outlive the decoder. `this` goes to the callbacks as
    // their data, which is why a decoder cannot be copied.
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {
        SF_VIRTUAL_IO io{.get_filelen = length, .seek = seek, .read = read, .write = nullptr, .tell = tell};
        file_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    SNDFILE* file() const { return file_.get(); }
    const SF_INFO& info() const { return info_; }

private:
    static Decoder& self(void* data) { return *static_cast<Decoder*>(data); }
    static sf_count_t length(void* data) { return std::ssize(self(data).bytes_); }
    static sf_count_t tell(void* data) { return self(data).position_; }

    static sf_count_t seek(sf_count_t offset, int whence, void* data) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(data) : length(data);
        // Keeps the position from 0 to the length. In 100 bytes at position 90, a move by 20 is
        // clamped to 10 and ends at 100. `read` depends on this, as `copy` throws when it starts
        // beyond the end.
        return self(data).position_ = base + std::clamp(offset, -base, length(data) - base);
    }

    static sf_count_t read(void* target, sf_count_t count, void* data) {
        const auto copied =
            static_cast<sf_count_t>(self(data).bytes_.copy(static_cast<char*>(target), count, tell(data)));
        self(data).position_ += copied;
        return copied;
    }

    std::string_view bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    // Declared last so that it closes first, while the members that the callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};
};

} // namespace

Sound::Sound(std::string bytes, std::string fileName)
    : bytes_(std::move(bytes)), fileName_(std::move(fileName)) {
    const Decoder decoder(bytes_);
    const SF_INFO& info = decoder.info();
    if (!decoder.file() || info.frames <= 0 || info.samplerate <= 0) {
        throw common::Error(fmt::format("{}: not a sound, or a damaged one", fileName_));
    }
    // Dividing the limit avoids an overflow in frames times channels. It allows 86,400,000 frames
    // in mono and 43,200,000 in stereo.
    if (info.channels > 2 || info.frames > MOST_SAMPLES / info.channels) {
        throw common::Error(
            fmt::format("{}: the sound is too long, or has more than two channels", fileName_));
    }
    frames_ = info.frames;
    channels_ = info.channels;
    sampleRate_ = info.samplerate;

    // An MP3 file that is cut short still declares its whole length.
    std::array<float, 2> last{};
    // Reading the very last frame proves that the data reaches that far. Two floats are enough, as
    // more channels were refused above.
    if (sf_seek(decoder.file(), frames_ - 1, SEEK_SET) < 0 ||
        sf_readf_float(decoder.file(), last.data(), 1) != 1) {
        throw common::Error(fmt::format("{}: the sound is cut short", fileName_));
    }
}

std::vector<std::int16_t> Sound::decode() const {
    const Decoder decoder(bytes_);
    std::vector<std::int16_t> samples;
    samples.reserve(frames_ * channels_);
    // Read as floats: libsndfile's own conversion wraps the overshoots of a lossy format into clicks.
    std::array<float, 4096> block{};
    sf_count_t count = 0;
    while (std::ssize(samples) < frames_ * channels_ &&
           (count = sf_read_float(decoder.file(), block.data(), block.size())) > 0) {
        for (sf_count_t index = 0; index < count; ++index) {
            // An overshoot of 1.2 becomes 32767, -0.5 becomes -16383, and NaN becomes silence.
            const float sample = std::isnan(block[index]) ? 0 : std::clamp(block[index], -1.0F, 1.0F);
            samples.push_back(static_cast<std::int16_t>(sample * 32767));
        }
    }
    // Fills up with silence if decoding stopped early and cuts any surplus of the last block, so
    // the size is always frames times channels.
    samples.resize(frames_ * channels_);
    return samples;
}

} // namespace platform
