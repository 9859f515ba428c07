#include "platform/loop/Loop.h"

#include "platform/loop/Clock.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Sixty frames of 1000 / 60 ms must fit into a second, whatever the rounding.
constexpr double TOLERANCE = 1e-6;

// A repeating timer makes up for a slow frame, but not for the hours that a laptop slept.
constexpr double LONGEST_CATCH_UP = 1000;

constexpr double LOWEST_FRAME_RATE = 0.01;
constexpr double HIGHEST_FRAME_RATE = 1000;

} // namespace

struct Loop::Timer : Connection::State {
    void cancelled() override { queue->erase(place); }

    std::function<void()> task;
    std::optional<double> interval;
    std::size_t round = 0;
    Timers* queue = nullptr;
    Timers::iterator place;
};

Loop::Loop(const Clock& clock) : clock_(clock), lastFrame_(clock.now()) {}

Loop::~Loop() {
    endTurn();
    // What a task holds may cancel other timers as it goes.
    for (const auto& [due, timer] : timers_) {
        timer->active = false;
    }
}

double Loop::now() const {
    return clock_.now();
}

void Loop::setFrameRate(double framesPerSecond) {
    if (framesPerSecond > 0) {
        frameRate_ = std::clamp(framesPerSecond, LOWEST_FRAME_RATE, HIGHEST_FRAME_RATE);
    }
}

Connection Loop::schedule(double delay, std::optional<double> interval, std::function<void()> task) {
    auto timer = std::make_shared<Timer>();
    timer->task = std::move(task);
    timer->interval = interval;
    timer->round = round_;
    timer->queue = &timers_;
    timer->place = timers_.emplace(now() + delay, timer);
    return Connection(timer);
}

void Loop::releaseLater(std::shared_ptr<void> object) {
    released_.push_back(std::move(object));
}

double Loop::nextDue() const {
    const double nextFrame = lastFrame_ + 1000 / frameRate_;
    return timers_.empty() ? nextFrame : std::min(nextFrame, timers_.begin()->first);
}

void Loop::runDue() {
    const double time = now();
    runTimers(time);

    const double period = 1000 / frameRate_;
    const double late = time - (lastFrame_ + period);
    if (late >= -TOLERANCE) {
        // Keep the beat when a little late; drop the frames that were missed altogether.
        lastFrame_ = late < period ? lastFrame_ + period : time;
        frame.emit();
    }
    endTurn();
}

void Loop::runTimers(double now) {
    // What is scheduled from here on waits for the next round, so that input and drawing get their turn.
    ++round_;
    while (!timers_.empty() && timers_.begin()->first <= now + TOLERANCE) {
        const auto [due, timer] = *timers_.begin();
        if (timer->round == round_) {
            break;
        }
        timers_.erase(timers_.begin());
        if (timer->interval) {
            const double from = now - due > LONGEST_CATCH_UP ? now : due;
            timer->place = timers_.emplace(from + *timer->interval, timer);
        } else {
            timer->active = false;
        }
        timer->task();
    }
}

void Loop::endTurn() {
    while (!released_.empty()) {
        const auto ending = std::exchange(released_, {});
    }
}

} // namespace platform
