#pragma once

// The names by which the host and a game speak to each other. Games that have shipped rely on each of them.

namespace host::protocol {

inline constexpr auto API_CLASS = "com.quillmarsh.qmgameapi.QMGameAPI";

// Notices, from the host to the game.
inline constexpr auto CONTAINER_CONTAINER_READY = "qmwContainerReady";
inline constexpr auto CONTAINER_GAME_PAUSING = "qmwGamePausing";
inline constexpr auto CONTAINER_GAME_RESUMED = "qmwGameResumed";
inline constexpr auto CONTAINER_MORE_GAMES_SHOWING = "qmwMoreGamesShowing";
inline constexpr auto CONTAINER_MORE_GAMES_DISMISSED = "qmwMoreGamesDismissed";
inline constexpr auto CONTAINER_GAME_QUITTING = "qmwGameQuitting";
inline constexpr auto CONTAINER_BACK_BUTTON_PRESSED = "qmUserPressedBackButton";
inline constexpr auto CONTAINER_PROFILE_CHANGED = "qmProfileChanged";
inline constexpr auto CMD_SET_PLATFORM = "qmSetPlatform";
inline constexpr auto CMD_REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
inline constexpr auto CMD_REWARD_VIDEO_FAIL = "rewardVideoFail";

// Commands, from the game to the host.
inline constexpr auto CMD_PAUSE_GAME = "qmRequestPauseGame";
inline constexpr auto CMD_RESUME_GAME = "qmRequestResumeGame";
inline constexpr auto CMD_SHOW_MORE_GAMES = "qmRequestShowMoreGames";
inline constexpr auto CMD_GAME_READY = "qmGameReady";
inline constexpr auto CMD_QUIT_GAME = "qmRequestQuitGame";
inline constexpr auto CMD_RECEIVE_STAT = "qmReceiveStat";
inline constexpr auto CMD_LOG = "qmLog";
inline constexpr auto CMD_SHOW_LEADERBOARD = "qmShowLeaderBoard";
inline constexpr auto CMD_CHANGE_PROFILE = "qmChangeProfile";
inline constexpr auto CMD_UNLOCK_ACHIEVEMENT = "qmUnlockAchievement";
inline constexpr auto CMD_SHOW_AD = "qmShowAd";
inline constexpr auto CMD_REMOVE_AD = "qmRemoveAd";
inline constexpr auto CMD_SHOW_NEXT_AD = "qmShowNextAd";
inline constexpr auto CMD_GET_INSTALLED_APPS = "qmGetInstalledApps";
inline constexpr auto CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";

} // namespace host::protocol
