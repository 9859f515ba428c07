/*
 * Plays sound on three held channels, for the music, the ambient loop and the single sound, and
 * lets effects go without keeping a channel. A request arrives as a named action or a direct call,
 * is checked against the flags in the game state, and has its key looked up in the asset library
 * before the mixer starts it. The flags are read when a sound starts, so changing one does not by
 * itself stop what is already playing. Volume fades are tweens whose callbacks write to the
 * channel held at that moment.
 */
#include "game/core/SoundManager.h"

#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "platform/Runtime.h"

namespace game {

namespace {

constexpr int MUSIC_REPEATS = 1'000'000;
constexpr int LOOP_REPEATS = 100'000;

constexpr platform::Timing MUSIC_FADE{.duration = 1000, .easing = platform::ease::linear};
constexpr platform::Timing LOOP_FADE{.duration = 15'000, .easing = platform::ease::linear};

constexpr double FADED_LOOP_VOLUME = 0.8;
constexpr double QUIET_LOOP_VOLUME = 0.2;

} // namespace

SoundManager::SoundManager(Services& services) : services_(services) {}

void SoundManager::registerActions() {
    ActionManager& actions = services_.actions;
    actions_ += actions.registerAction("playSound", [this](const std::string& key) { playSound(key); });
    actions_ += actions.registerAction("playSoundSingleChannel",
                                       [this](const std::string& key) { playSingleSound(key); });
    actions_ += actions.registerAction("stopSingleChannel", [this] { stopSingleChannel(); });
    actions_ += actions.registerAction("playMusic", [this](const std::string& key) { playMusicAction(key); });
    actions_ += actions.registerAction("resumeMusic", [this] { playMusic(); });
    actions_ += actions.registerAction("stopMusic", [this] { stopMusic(); });
    actions_ += actions.registerAction("muteTest", [this] { muteTest(); });
    actions_ += actions.registerAction("stopSounds", [this] { stopSounds(); });
    actions_ += actions.registerAction("pauseSingleSound", [this] { pauseSingleSound(); });
    actions_ += actions.registerAction("resumeSingleSound", [this] { resumeSingleSound(); });
}

// The key may hold variables: with `n` at 3, "step{n}" plays "step3". The returned channel is
// dropped, so there is no handle to stop the effect by.
void SoundManager::playSound(const std::string& key) {
    if (effectsAllowed()) {
        play(services_.utility.replaceText(key), 1);
    }
}

void SoundManager::playSingleSound(const std::string& key) {
    if (!effectsAllowed()) {
        return;
    }
    singleSound_ = services_.assets.getSoundAsset(services_.utility.replaceText(key));
    if (singleSound_) {
        playingSingleSound_ = true;
        startSingleSound(0);
    }
}

void SoundManager::stopSingleChannel() {
    singleChannel_.stop();
}

void SoundManager::pauseSingleSound() {
    // The position is read while the channel is still the playing one; resuming starts a new
    // channel from it.
    singleSoundIndex_ = singleChannel_.position();
    singleChannel_.stop();
}

void SoundManager::resumeSingleSound() {
    // The flag falls when the sound completes, so a sound that has run to its end is not started
    // again.
    if (playingSingleSound_ && singleSound_) {
        startSingleSound(singleSoundIndex_);
    }
}

void SoundManager::playMusicAction(const std::string& key) {
    // Set even while the music is off, so a later `playMusic` picks up this choice.
    services_.state.currentMusic = key;
    playMusic();
}

void SoundManager::playMusic() {
    const GameState& state = services_.state;
    if (state.musicOn.isFalse()) {
        return;
    }
    stopMusic();
    currentMusic_ = state.currentMusic.isSet() ? state.currentMusic.text() : "music";
    musicChannel_ = play(currentMusic_, MUSIC_REPEATS);
    if (musicChannel_.playing()) {
        musicVolume_ = 0;
        // Silenced before the fade begins, so that the music is not heard at full volume first. An
        // empty channel is not playing and gets no fade.
        musicChannel_.setVolume(0);
        changeMusicVolume(state.musicVolume.isSet() ? state.musicVolume.value().toNumber() : 1);
    }
}

void SoundManager::stopMusic() {
    musicChannel_.stop();
}

void SoundManager::changeMusicVolume(double volume) {
    // Starts from the last volume reached, not from 0: a change to 0.2 made while a fade stands at
    // 0.5 runs from 0.5 down to 0.2.
    musicFade_ = services_.runtime.tweens().run(musicVolume_, volume, MUSIC_FADE, [this](double step) {
        musicVolume_ = step;
        musicChannel_.setVolume(step);
    });
}

void SoundManager::checkMusic() {
    const TextVariable& wanted = services_.state.currentMusic;
    // `currentMusic_` is the key last asked for, even if the library had no sound for it, so
    // repeated checks neither restart the running track nor retry a missing one.
    if (wanted.isSet() && wanted != currentMusic_) {
        playMusic();
    }
}

void SoundManager::playLoop(const std::string& key, LoopStart start) {
    if (services_.state.soundsOn.isFalse()) {
        return;
    }
    startLoop(key);
    if (start == LoopStart::Quiet) {
        loopChannel_.setVolume(QUIET_LOOP_VOLUME);
    } else if (loopChannel_.playing()) {
        loopChannel_.setVolume(0);
        // The climb is linear, so halfway through the volume is 0.4.
        loopFade_ = services_.runtime.tweens().run(0, FADED_LOOP_VOLUME, LOOP_FADE,
                                                   [this](double step) { loopChannel_.setVolume(step); });
    }
}

void SoundManager::stopLoop() {
    // A fade that went on would take over the volume of the next loop.
    loopFade_.cancel();
    loopChannel_.stop();
}

void SoundManager::pauseLoop() {
    // The channel is silenced, not stopped, so the loop runs on unheard.
    loopChannel_.setVolume(0);
    loopFade_.pause();
}

void SoundManager::resumeLoop() {
    loopFade_.resume();
}

void SoundManager::playSceneLoop(const std::string& name) {
    if (services_.state.musicOn.isFalse()) {
        return;
    }
    if (name == "none") {
        // A name equal to the last one falls through both branches, so consecutive scenes that
        // share a loop hear it without a break.
        stopLoop();
    } else if (name != sceneLoopName_) {
        startLoop(name);
    }
    sceneLoopName_ = name;
}

void SoundManager::muteTest() {
    platform::Mixer& mixer = services_.runtime.mixer();
    // The former level is not remembered: a volume of 0.5 goes to 0 and comes back as 1.
    mixer.setVolume(mixer.volume() == 0 ? 1 : 0);
}

void SoundManager::suspendAudio() {
    // The flag holds back new effects and single sounds; a single sound already playing goes on.
    audioSuspended_ = true;
    stopMusic();
    stopLoop();
}

void SoundManager::resumeAudio() {
    audioSuspended_ = false;
    // Music starts again from its beginning. The loop is not restarted here.
    if (services_.state.currentMusic.isSet()) {
        playMusic();
    }
}

bool SoundManager::effectsAllowed() const {
    return !services_.state.soundsOn.isFalse() && !audioSuspended_;
}

platform::SoundChannel SoundManager::play(const std::string& key, int repeats) {
    const auto sound = services_.assets.getSoundAsset(key);
    return sound ? services_.runtime.mixer().play(sound, 0, repeats) : platform::SoundChannel();
}

void SoundManager::startSingleSound(double position) {
    // The game flow and the play each resume it, which must not sound twice.
    singleChannel_.stop();
    singleChannel_ = services_.runtime.mixer().play(singleSound_, position);
    singleSoundEnded_ = singleChannel_.onComplete([this] { playingSingleSound_ = false; });
}

void SoundManager::startLoop(const std::string& key) {
    stopLoop();
    loopChannel_ = play(key, LOOP_REPEATS);
}

} // namespace game
