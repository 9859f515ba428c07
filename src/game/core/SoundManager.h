#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/loop/Connection.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <string>

namespace platform {
class Sound;
}

namespace game {

struct Services;

/// Plays the music, one ambient loop, one sound that can be paused, and effects, all by their asset keys. A
/// key that the library does not hold is silence.
class SoundManager {
public:
    enum class LoopStart { FadeIn, Quiet };

    explicit SoundManager(Services& services);

    /// Registers "playSound", "playMusic" and the other actions of sound.
    void registerActions();

    /// An effect. Effects overlap freely, and nothing stops them.
    void playSound(const std::string& key);

    // The single channel
    void playSingleSound(const std::string& key);
    void stopSingleChannel();
    void pauseSingleSound();
    void resumeSingleSound();

    // The music
    /// Makes `key` the game variable `currentMusic`, and plays it.
    void playMusicAction(const std::string& key);
    /// Starts the music of the game variable `currentMusic` from its beginning, fading it up.
    void playMusic();
    void stopMusic();
    void changeMusicVolume(double volume);
    /// Plays the music if the game variable `currentMusic` names another than was last started.
    void checkMusic();

    // The ambient loop
    void playLoop(const std::string& key, LoopStart start = LoopStart::FadeIn);
    void stopLoop();
    /// Stops the loop only: effects and the single channel play on.
    void stopSounds() { stopLoop(); }
    void pauseLoop();
    void resumeLoop();
    /// Plays a scene's loop on the same channel; "none" stops it.
    void playSceneLoop(const std::string& name);

    /// Mutes all sound, or brings it back.
    void muteTest();
    /// Stops the music and the loop, and keeps effects from playing until `resumeAudio`.
    void suspendAudio();
    void resumeAudio();

private:
    bool effectsAllowed() const;
    /// An empty channel when the library has no sound under `key`.
    platform::SoundChannel play(const std::string& key, int repeats);
    void startSingleSound(double position);
    void startLoop(const std::string& key);

    Services& services_;
    bool audioSuspended_ = false;

    platform::SoundChannel musicChannel_;
    std::string currentMusic_ = "music";
    double musicVolume_ = 0;
    platform::Animation musicFade_;

    platform::SoundChannel loopChannel_;
    std::string sceneLoopName_ = "none";
    platform::Animation loopFade_;

    platform::SoundChannel singleChannel_;
    std::shared_ptr<const platform::Sound> singleSound_;
    double singleSoundIndex_ = 0;
    bool playingSingleSound_ = false;
    platform::Connection singleSoundEnded_;

    platform::Connections actions_;
};

} // namespace game
