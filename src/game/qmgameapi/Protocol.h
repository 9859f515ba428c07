#pragma once

// The names of the host protocol, as the game knows them. The host keeps its own list: the two share no code.

#include <array>
#include <string_view>

namespace game::protocol {

inline constexpr const char* VERSION = "0.2";

// Commands, from the game to the host
inline constexpr const char* CMD_PAUSE_GAME = "qmRequestPauseGame";
inline constexpr const char* CMD_RESUME_GAME = "qmRequestResumeGame";
inline constexpr const char* CMD_SHOW_MORE_GAMES = "qmRequestShowMoreGames";
inline constexpr const char* CMD_QUIT_GAME = "qmRequestQuitGame";
inline constexpr const char* CMD_GAME_READY = "qmGameReady";
inline constexpr const char* CMD_LOG = "qmLog";
inline constexpr const char* CMD_CHANGE_PROFILE = "qmChangeProfile";
inline constexpr const char* CMD_SET_FRAME_RATE = "qmSetFrameRate";
inline constexpr const char* CMD_SET_STAGE_QUALITY = "qmSetStageQuality";
inline constexpr const char* CMD_RECEIVE_STAT = "qmReceiveStat";
inline constexpr const char* CMD_SHOW_LEADERBOARD = "qmShowLeaderBoard";
inline constexpr const char* CMD_SHOW_AD = "qmShowAd";
inline constexpr const char* CMD_REMOVE_AD = "qmRemoveAd";
inline constexpr const char* CMD_SHOW_NEXT_AD = "qmShowNextAd";
inline constexpr const char* CMD_OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
inline constexpr const char* CMD_CUSTOM = "customCommand";

/// The one notice that is not named like its event.
inline constexpr const char* CMD_SET_PLATFORM = "qmSetPlatform";

inline constexpr std::string_view GAMESTATE_MAIN_MENU = "main_menu";
inline constexpr std::string_view GAMESTATE_LEVEL_SELECT = "level_select";
inline constexpr std::string_view GAMESTATE_PLAYING = "playing";
inline constexpr std::string_view GAMESTATE_LEVEL_END = "level_end";
inline constexpr std::string_view GAMESTATE_GAME_END = "game_end";
inline constexpr std::array GAME_STATES = {GAMESTATE_MAIN_MENU, GAMESTATE_LEVEL_SELECT, GAMESTATE_PLAYING,
                                           GAMESTATE_LEVEL_END, GAMESTATE_GAME_END};

inline constexpr const char* STAT_TYPE_MIN = "min";
inline constexpr const char* STAT_TYPE_MAX = "max";
inline constexpr const char* STAT_TYPE_REPLACE = "replace";

} // namespace game::protocol
