#pragma once

#include "platform/loop/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Clock;

/// The frames and timers of the whole app, in the order of the clock. Modules reach it through their
/// `Scheduler`; whoever drives it sleeps or steps until `nextDue` and then calls `runDue`.
class Loop {
public:
    explicit Loop(const Clock& clock);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    double now() const;

    double frameRate() const { return frameRate_; }
    /// A rate that is no positive number is ignored.
    void setFrameRate(double framesPerSecond);

    /// Calls `task` after `delay` and then, given an `interval`, again and again.
    Connection schedule(double delay, std::optional<double> interval, std::function<void()> task);

    void releaseLater(std::shared_ptr<void> object);

    /// When the next timer or frame is due.
    double nextDue() const;
    /// Runs the timers that are due, then the frame if that is.
    void runDue();
    /// Destroys what was given to `releaseLater`.
    void endTurn();

    /// For leak checks.
    std::size_t timerCount() const { return timers_.size(); }

    Signal<> frame;

private:
    struct Timer;
    using Timers = std::multimap<double, std::shared_ptr<Timer>>;

    void runTimers(double now);

    const Clock& clock_;
    double frameRate_ = 60;
    double lastFrame_ = 0;
    std::size_t round_ = 0;
    Timers timers_;
    std::vector<std::shared_ptr<void>> released_;
};

} // namespace platform
