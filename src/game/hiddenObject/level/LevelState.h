#pragma once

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

} // namespace game
