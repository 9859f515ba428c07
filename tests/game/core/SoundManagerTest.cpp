/*
 * Measures how loud the game's mix is at chosen moments and works out from that which sounds are
 * playing. The constructor takes the peak of one tone as the unit, so 2 means two sounds at once
 * and 0.5 one at half volume. Each measurement moves time on, so the waits within a test add up
 * and their order matters.
 */
#include "game/GameFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// Listens to the real mix. Every sound is the same tone, so loudness tells what plays.
class Sounds : public testing::Test, public test::GameFixture {
protected:
    static constexpr double TOLERANCE = 0.06;

    Sounds() {
        for (const char* key : {"music", "loop", "voice"}) {
            addSound(key, 1000, 0.25);
        }
        // Measured over 200, twice the length of the tone, so it is over before a test begins.
        addSound("ping", 100, 0.25);
        sound_.playSound("ping");
        fullVolume_ = app.peak(200);
    }

    /// The volume after `wait`, where 1 is one sound at full volume.
    double volumeAfter(double wait = 30) {
        // Time moves on by `wait` and then by the 20 of the measurement, so a call without an
        // argument costs 50.
        app.listen(wait);
        return app.peak(20) / fullVolume_;
    }

    SoundManager& sound_ = services.sound;
    double fullVolume_ = 0;
};

TEST_F(Sounds, TheMusicFadesUpToItsVolumeAndRepeats) {
    // Every later volume is divided by this value, so a silent mix would make the results
    // meaningless.
    ASSERT_GT(fullVolume_, 0.05);
    actions.doAction("setVar,musicVolume,.5;resumeMusic");
    // Half of the way to 0.5 after 500, so the fade takes about 1000. The next check comes after
    // more than the length of the music, which shows that it repeats.
    EXPECT_NEAR(volumeAfter(500), 0.25, TOLERANCE);
    EXPECT_NEAR(volumeAfter(1700), 0.5, TOLERANCE);

    sound_.changeMusicVolume(1);
    EXPECT_NEAR(volumeAfter(500), 0.75, TOLERANCE);
    sound_.checkMusic();
    actions.doAction("setVar,musicOn,false;playMusic,music");
    EXPECT_NEAR(volumeAfter(600), 1, TOLERANCE) << "neither has restarted it";

    // With the music switched on, the same command does restart it, and the fade begins again from
    // silence.
    actions.doAction("setVar,musicOn,true;playMusic,music");
    EXPECT_NEAR(volumeAfter(), 0, TOLERANCE);
    state.currentMusic = "unknown";
    sound_.checkMusic();
    EXPECT_NEAR(volumeAfter(500), 0, 0.001);
}

TEST_F(Sounds, EffectsOverlapAndNothingStopsThem) {
    // The unknown name is skipped without ending the string, and `{effect}` below is replaced by
    // "voice", so two voices sound.
    actions.doAction("setVar,effect,voice;playSound,unknown;playSound,voice");
    sound_.playSound("{effect}");
    actions.doAction("stopSounds;stopMusic;stopSingleChannel");
    EXPECT_NEAR(volumeAfter(), 2, TOLERANCE);
    // Muting is a switch and the sounds run on beneath it, so the second call brings both back.
    actions.doAction("muteTest");
    EXPECT_NEAR(volumeAfter(), 0, 0.001);
    actions.doAction("muteTest");
    EXPECT_NEAR(volumeAfter(), 2, TOLERANCE);
    EXPECT_NEAR(volumeAfter(1000), 0, 0.001);
}

TEST_F(Sounds, WithSoundsOffNothingStartsButALoopGoesOn) {
    sound_.playLoop("loop", SoundManager::LoopStart::Quiet);
    actions.doAction("setVar,soundsOn,false;playSound,voice;playSoundSingleChannel,voice");
    // The repeated call must neither stop the loop nor lift it from its quiet start of 0.2.
    sound_.playLoop("loop");
    EXPECT_NEAR(volumeAfter(), 0.2, 0.02);
    actions.doAction("stopSounds");
    EXPECT_NEAR(volumeAfter(), 0, 0.001);
}

TEST_F(Sounds, TheSingleChannelGoesOnFromItsPauseOnceAndNotAfterItsEnd) {
    // The second call replaces the first; two voices would measure 2.
    actions.doAction("playSoundSingleChannel,voice;playSoundSingleChannel,voice");
    EXPECT_NEAR(volumeAfter(580), 1, TOLERANCE);
    // The game flow and the play each send these.
    actions.doAction("pauseSingleSound;pauseSingleSound");
    EXPECT_NEAR(volumeAfter(1000), 0, 0.001);
    // About 600 of 1000 were heard before the pause, so some 400 remain: still audible after 300,
    // silent after 500. The doubled commands must neither lose that position nor start a second
    // voice.
    actions.doAction("resumeSingleSound;resumeSingleSound");
    EXPECT_NEAR(volumeAfter(280), 1, TOLERANCE);
    EXPECT_NEAR(volumeAfter(200), 0, 0.001);
    actions.doAction("resumeSingleSound");
    EXPECT_NEAR(volumeAfter(), 0, 0.001);
}

TEST_F(Sounds, TheLoopFadesInPausesAndGivesWayToTheNext) {
    sound_.playLoop("loop");
    EXPECT_NEAR(volumeAfter(7500), 0.4, 0.02);
    sound_.pauseLoop();
    EXPECT_NEAR(volumeAfter(3000), 0, 0.001);
    // The volume is back at 0.4 at once, without another slow fade.
    sound_.resumeLoop();
    EXPECT_NEAR(volumeAfter(60), 0.4, 0.02);

    sound_.playSceneLoop("loop");
    EXPECT_NEAR(volumeAfter(200), 1, TOLERANCE) << "the old fade has no hold on it";
    sound_.stopLoop();
    sound_.playSceneLoop("loop");
    EXPECT_NEAR(volumeAfter(), 0, 0.001) << "the name that was recorded starts nothing";
    // Another name replaces the recorded one, after which "loop" counts as new and starts.
    sound_.playSceneLoop("none");
    sound_.playSceneLoop("loop");
    EXPECT_NEAR(volumeAfter(), 1, TOLERANCE);
}

TEST_F(Sounds, SuspensionSilencesAllAndOnlyTheMusicComesBack) {
    sound_.playMusic();
    sound_.playSceneLoop("loop");
    sound_.suspendAudio();
    actions.doAction("playSound,voice;playSoundSingleChannel,voice");
    EXPECT_NEAR(volumeAfter(300), 0, 0.001);
    // The music alone gives 1 after its fade; a returning loop would bring the sum to 2.
    sound_.resumeAudio();
    EXPECT_NEAR(volumeAfter(1200), 1, TOLERANCE);
}

} // namespace
} // namespace game
