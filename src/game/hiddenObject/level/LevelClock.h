#pragma once

#include "platform/loop/Connection.h"

#include <functional>

namespace game {

struct Services;

/// The level's clock: its tick, its speed, the sound of its last seconds, and the game variables `timeLeft`
/// and `timeDisplay`.
class LevelClock {
public:
    static constexpr double CHECKS_PER_SECOND = 10;

    /// `tick` is called `CHECKS_PER_SECOND` times a second while the clock runs.
    LevelClock(Services& services, std::function<void()> tick);

    /// Stops and silences the clock, and sets it to a whole level's time at normal speed.
    void reset();

    bool running() const { return myTimer_.active(); }
    /// Does nothing while it runs.
    void start();
    void startAfter(double delay);
    /// Also calls off a start that is still to come.
    void stop();

    /// Clock seconds to a real second.
    double timeSpeed() const { return timeSpeed_; }
    void speedUp(double amount) { timeSpeed_ += amount; }
    /// Takes one tick's time off.
    void countDown();
    /// Holds the time at 0 and writes its display; true when it is used up.
    bool display();

    /// Starts the running-out sound once time is short.
    void warnIfRunningOut();
    void silence();

private:
    Services& services_;
    std::function<void()> tick_;
    platform::Connection myTimer_;
    platform::Connection delayedStart_;
    double timeSpeed_ = 1;
    bool clockTicking_ = false; ///< The running-out sound plays.
};

} // namespace game
