/*
 * Runs a level's countdown on a repeating tick, while the time itself lives in the shared game
 * state. The clock takes nothing off by itself: the tick handed in at construction fires, and time
 * passes when countDown is called. display then holds the value at 0 and reports that it is used
 * up, so it belongs after countDown.
 */
#include "game/hiddenObject/level/LevelClock.h"

#include "common/Numbers.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr double LEVEL_SECONDS = 180;
constexpr double RUNNING_OUT_SECONDS = 30;

} // namespace

LevelClock::LevelClock(Services& services, std::function<void()> tick)
    : services_(services), tick_(std::move(tick)) {}

void LevelClock::reset() {
    stop();
    silence();
    timeSpeed_ = 1;
    services_.state.timeLeft = LEVEL_SECONDS;
    display();
}

void LevelClock::start() {
    // A start that is still pending is dropped here, so it cannot revive the clock after a later
    // stop.
    delayedStart_.cancel();
    if (!running()) {
        myTimer_ = services_.runtime.scheduler().every(1000 / CHECKS_PER_SECOND, tick_);
    }
}

void LevelClock::startAfter(double delay) {
    if (delay > 0) {
        delayedStart_ = services_.runtime.scheduler().after(delay, [this] { start(); });
    } else {
        start();
    }
}

void LevelClock::stop() {
    delayedStart_.cancel();
    myTimer_.cancel();
}

void LevelClock::countDown() {
    // Tenths do not add up exactly, and the display and the time bonus both round up to whole seconds.
    constexpr double PRECISION = 1e6;
    // At speed 1 a tick takes off 0.1 seconds, at speed 1.5 it takes 0.15.
    const double left = services_.state.timeLeft - timeSpeed_ / CHECKS_PER_SECOND;
    services_.state.timeLeft = std::round(left * PRECISION) / PRECISION;
}

bool LevelClock::display() {
    GameState& state = services_.state;
    const bool usedUp = state.timeLeft <= 0;
    if (usedUp) {
        state.timeLeft = 0;
    }
    // Rounded up before it is split into minutes and seconds: 59.2 becomes 60 and shows as 1:00,
    // 4.1 shows as 0:05.
    const double seconds = std::ceil(state.timeLeft);
    state.set("timeDisplay", fmt::format("{}:{:0>2}", common::toText(std::floor(seconds / 60)),
                                         common::toText(std::fmod(seconds, 60))));
    return usedUp;
}

void LevelClock::warnIfRunningOut() {
    const bool runningOut = services_.state.timeLeft < RUNNING_OUT_SECONDS;
    // The flag keeps repeated calls from starting the loop over.
    if (runningOut && !clockTicking_) {
        services_.sound.playLoop("sounds/timeRunningOut.mp3");
    }
    clockTicking_ = runningOut;
}

void LevelClock::silence() {
    services_.sound.stopLoop();
    clockTicking_ = false;
}

} // namespace game
