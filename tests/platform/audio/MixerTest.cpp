/*
 * Plays a 400 ms tone through the mixer of a test app, moves time on by hand, and checks volume,
 * repeats, position, completion and the number of channels; a last test gives Sound damaged bytes.
 */
#include "common/Error.h"
#include "platform/audio/Sound.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct MixerTest : testing::Test {
    test::TestApp app;
    Mixer& mixer = app.runtime().mixer();
    std::shared_ptr<Sound> tone = std::make_shared<Sound>(test::toneOf(400), "tone.wav");
};

TEST_F(MixerTest, ChannelAndMixerVolumesMultiply) {
    auto channel = mixer.play(tone, 0, 100);
    const double full = app.peak(100);
    ASSERT_GT(full, 0.2);
    channel.setVolume(0.5);
    mixer.setVolume(0.5);
    app.listen(50);
    EXPECT_NEAR(app.peak(100), full / 4, 0.01);
    channel.stop();
    app.listen(50);
    EXPECT_LT(app.peak(100), 0.001);
}

TEST_F(MixerTest, PlaysFromAnOffsetAsOftenAsAskedWithoutAGap) {
    auto channel = mixer.play(tone, 100, 3);
    int completions = 0;
    const auto listener = channel.onComplete([&] { ++completions; });
    // From 100 on, three rounds last 300 + 400 + 400 = 1100 ms. The loop listens to 1090 of them
    // in steps of 10, so a silent step fails, and the last round then stands at 390.
    for (int elapsed = 0; elapsed < 1090; elapsed += 10) {
        ASSERT_GT(app.peak(10), 0.2) << elapsed;
    }
    EXPECT_NEAR(channel.position(), 390, 1);
    EXPECT_EQ(completions, 0);
    app.listen(60);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(app.peak(100), 0.001);
}

TEST_F(MixerTest, AStoppedChannelKeepsItsPositionAndDoesNotComplete) {
    auto channel = mixer.play(tone);
    const auto listener = channel.onComplete([] { ADD_FAILURE(); });
    app.advance(150);
    channel.stop();
    app.advance(1000);
    EXPECT_EQ(channel.position(), 150);
}

TEST_F(MixerTest, ChannelsRunOutAndComeBack) {
    for (int channel = 0; channel < 32; ++channel) {
        // The returned channel is dropped at once, yet its tone goes on and keeps its place among
        // the 32.
        ASSERT_TRUE(mixer.play(tone).playing());
    }
    // With no place left, play still returns a channel, but one that is not playing.
    EXPECT_FALSE(mixer.play(tone).playing());
    app.advance(401);
    EXPECT_TRUE(mixer.play(tone).playing());
}

TEST_F(MixerTest, WithoutADeviceSoundsStillKeepTime) {
    AudioDevice missing(AudioDevice::Output::None, app.system().log());
    Mixer silent(app.runtime().scheduler(), missing);
    const auto channel = silent.play(tone, 0, 2);
    // Two rounds take 800 ms, so 790 is just before the end and 810 just after.
    app.advance(790);
    EXPECT_TRUE(channel.playing());
    app.advance(20);
    EXPECT_FALSE(channel.playing());
}

TEST(Sound, ADamagedFileIsAnErrorThatNamesIt) {
    for (const std::string& bytes :
         {std::string(), std::string("no sound"), test::toneOf(100).substr(0, 30)}) {
        EXPECT_THAT([&] { Sound(bytes, "chime.mp3"); },
                    testing::ThrowsMessage<common::Error>(testing::StartsWith("chime.mp3: ")));
    }
}

} // namespace
} // namespace platform
