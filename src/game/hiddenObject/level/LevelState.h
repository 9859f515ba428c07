#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace game {

/// Where a level stands. It only ever moves down this list, until the next level starts.
enum class LevelState {
    Idle, ///< No level has started, or its start has failed.
    MainRound,
    BonusMessage,  ///< The first bonus round is announced, and waits for the action "startBonusRound".
    BonusRound,    ///< Any number of them, one after the other.
    TimeToPoints,  ///< What is left on the clock is counted into the score.
    EndWait,       ///< The level has ended, and its end text shows.
    TapToContinue, ///< The next tap leads on.
    Continued,     ///< The tap has come; the next level or the level's completion action has been asked for.
    Won,
    Lost,
};

/// What a tap on the scene or on the find list does.
enum class TapUse { Ignored, Scored, Continues };

/// What a clock that reaches 0 does.
enum class TimeUp { Nothing, LosesTheLevel, CountsIntoPoints };

/// What a state allows. The level controller asks here at each of its entry points.
struct LevelRules {
    TapUse taps = TapUse::Ignored;
    /// The clock may run. Entering any other state stops it, and a resume or the action "startGameTimer"
    /// starts it only here.
    bool clock = false;
    /// The sound of the clock's last seconds may start.
    bool runningOut = false;
    TimeUp timeUp = TimeUp::Nothing;
    /// The level may end: by the action "nextLevel", the cheat key, or the end of a round or of the count.
    bool nextLevel = false;
    /// The bonus round's message shows, and the action "startBonusRound" starts the round.
    bool bonusRoundStart = false;
    /// The wait after the level's end may give way to "Tap to continue".
    bool endOfWait = false;
};

/// Each state with what it allows, in the order of `LevelState`. Idle, Continued, Won and Lost allow nothing.
inline constexpr std::pair<LevelState, LevelRules> LEVEL_RULES[] = {
    {LevelState::Idle, {}},
    {LevelState::MainRound,
     {.taps = TapUse::Scored,
      .clock = true,
      .runningOut = true,
      .timeUp = TimeUp::LosesTheLevel,
      .nextLevel = true}},
    // The clock stands, but a miss can still cost time, and the level is passed by then.
    {LevelState::BonusMessage,
     {.taps = TapUse::Scored,
      .timeUp = TimeUp::CountsIntoPoints,
      .nextLevel = true,
      .bonusRoundStart = true}},
    {LevelState::BonusRound,
     {.taps = TapUse::Scored, .clock = true, .timeUp = TimeUp::CountsIntoPoints, .nextLevel = true}},
    {LevelState::TimeToPoints, {.nextLevel = true}},
    {LevelState::EndWait, {.endOfWait = true}},
    {LevelState::TapToContinue, {.taps = TapUse::Continues}},
    {LevelState::Continued, {}},
    {LevelState::Won, {}},
    {LevelState::Lost, {}},
};

static_assert([] {
    for (std::size_t index = 0; index < std::size(LEVEL_RULES); ++index) {
        if (static_cast<std::size_t>(LEVEL_RULES[index].first) != index) {
            return false;
        }
    }
    return std::size(LEVEL_RULES) == static_cast<std::size_t>(LevelState::Lost) + 1;
}());

constexpr const LevelRules& rulesOf(LevelState state) {
    return LEVEL_RULES[static_cast<std::size_t>(state)].second;
}

} // namespace game
