#pragma once

#include <string>

namespace game {

/// How a notice of the host, or the end of the handshake, reaches the game's listeners.
struct QMGameEvent {
    static constexpr const char* CONTAINER_READY = "qmwContainerReady";
    static constexpr const char* GAME_PAUSING = "qmwGamePausing";
    static constexpr const char* GAME_RESUMED = "qmwGameResumed";
    static constexpr const char* GAME_QUITTING = "qmwGameQuitting";
    static constexpr const char* MORE_GAMES_SHOWING = "qmwMoreGamesShowing";
    static constexpr const char* MORE_GAMES_DISMISSED = "qmwMoreGamesDismissed";
    static constexpr const char* SETTING_PLATFORM = "qmwSetPlatform";
    static constexpr const char* USER_PRESSED_BACK_BUTTON = "qmUserPressedBackButton";
    static constexpr const char* PROFILE_CHANGED = "qmProfileChanged";
    static constexpr const char* SCORE_SUBMIT_SUCCESS = "qmScoreSubmitSuccess";
    static constexpr const char* SCORE_SUBMIT_FAILED = "qmScoreSubmitFailed";

    /// The same event without its platform.
    QMGameEvent clone() const { return {type, bubbles, cancelable}; }
    std::string toString() const;

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    std::string platform;
};

} // namespace game
