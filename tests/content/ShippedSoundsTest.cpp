/*
 * Decodes the sounds of the embedded pack and measures them, so that a badly mixed or cut sound
 * fails here. `samplesOf` turns an asset into one channel of numbers, and two free functions
 * measure those: `loudnessOf` with a sliding window and `firstNoteOf` by comparing the start of a
 * sound with pure tones. The tests check names and order, level, both ends, the length of the
 * music and the rising pitch of the chimes.
 */
#include "content/Shipped.h"
#include "platform/audio/Sound.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace game {
namespace {

// Samples per second of one channel. The windows, pitches and lengths below are all counted with
// it, and nothing here asks a sound for its own rate.
constexpr std::size_t RATE = 44100;

class ShippedSoundsTest : public testing::Test {
protected:
    /// The mean of both channels, from -1 to 1.
    std::vector<double> samplesOf(const std::string& key) const {
        const auto stereo = pack->findAsset(key)->createSound()->decode();
        std::vector<double> mono(stereo.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            // One division both averages the two channels and scales them: 16384 and 16384 add up
            // to 32768 and give 0.5.
            mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 65536.0;
        }
        return mono;
    }

    const std::shared_ptr<const platform::Module> pack = test::shippedPack("audioEmbed");
};

/// The loudest fifth of a second, in decibels of full scale.
double loudnessOf(const std::vector<double>& samples) {
    constexpr std::size_t WINDOW = RATE / 5;
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the new square comes in and the one 8820 samples back drops out, so the
        // cost does not grow with the window.
        energy += samples[i] * samples[i] - (i < WINDOW ? 0 : samples[i - WINDOW] * samples[i - WINDOW]);
        highest = std::max(highest, energy);
    }
    // Divides by the full window even for shorter input, which counts the rest as silence. A
    // steady 0.1 gives -20, and pure silence gives minus infinity, which fails the checks.
    return 10 * std::log10(highest / WINDOW);
}

/// The MIDI number of the strongest note in the first 60 ms.
int firstNoteOf(const std::vector<double>& samples) {
    // The index is the MIDI number. Entries below 48 stay zero, so they win only when the sound is
    // silent, and then the answer is 0.
    std::vector<double> strengths(120);
    for (std::size_t note = 48; note < strengths.size(); ++note) {
        // The angle a tone advances per sample. Note 69 is 440 Hz and twelve notes double it, so
        // 48 is about 131 Hz.
        const double step = 2 * std::numbers::pi * 440 * std::exp2((double(note) - 69) / 12) / RATE;
        std::complex<double> sum;
        for (std::size_t i = 0; i < RATE * 60 / 1000; ++i) {
            // The sum grows only where the sound keeps step with the tone. `at` throws if the
            // sound has fewer than the 2646 samples needed.
            sum += samples.at(i) * std::polar(1.0, step * double(i));
        }
        // The magnitude drops the phase, so it does not matter where in its swing a note begins.
        strengths[note] = std::abs(sum);
    }
    return int(std::ranges::max_element(strengths) - strengths.begin());
}

TEST_F(ShippedSoundsTest, AllSeventeenAreThereInOrderAtEvenLoudnessAndFarFromClipping) {
    std::vector<std::string> keys{"sounds/hintReveal.mp3", "sounds/missedClick.mp3",
                                  "sounds/sceneAdvance.mp3", "sounds/timeRunningOut.mp3"};
    for (int chime = 1; chime <= 10; ++chime) {
        keys.push_back(fmt::format("sounds/foundObject{}.mp3", chime));
    }
    keys.insert(keys.end(), {"music", "sounds/roundWin1.mp3", "sounds/buttonClick.mp3"});
    EXPECT_EQ(pack->main(), "AudioEmbed");
    ASSERT_EQ(pack->assetNameArray(), keys);

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto samples = samplesOf(key);
        // The ticks are so short that their peaks, not their loudness, set their level.
        EXPECT_NEAR(loudnessOf(samples), -20, key == "sounds/timeRunningOut.mp3" ? 8 : 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The lowest sample is negated so that a deep trough counts like a high peak.
        EXPECT_LT(std::max(highest, -lowest), 0.6);
        // A sound that starts or ends away from zero clicks, and so does a loop of it.
        EXPECT_NEAR(samples.front(), 0, 0.005);
        EXPECT_NEAR(samples.back(), 0, 0.005);
    }
}

TEST_F(ShippedSoundsTest, TheMusicIsExactlyItsFortyEightBarsAndSoundsUpToBothEnds) {
    const auto samples = samplesOf("music");
    // 90 seconds for 48 bars make 1.875 seconds a bar. The count is exact because a single extra
    // sample would shift the loop.
    EXPECT_EQ(samples.size(), 90 * RATE);
    // A twentieth of a second is a quarter of the window, so the result reads 6 dB below the true
    // mean of the piece: -60 here means -54.
    EXPECT_GT(loudnessOf({samples.begin(), samples.begin() + RATE / 20}), -60);
    EXPECT_GT(loudnessOf({samples.end() - RATE / 20, samples.end()}), -60);
}

TEST_F(ShippedSoundsTest, EachChimeIsHigherThanTheOneBefore) {
    // Lower than any note that `firstNoteOf` searches, so the first chime fails only if it is
    // silent.
    int previous = 0;
    for (int chime = 1; chime <= 10; ++chime) {
        const int note = firstNoteOf(samplesOf(fmt::format("sounds/foundObject{}.mp3", chime)));
        EXPECT_GT(note, previous) << "chime " << chime;
        previous = note;
    }
}

} // namespace
} // namespace game
