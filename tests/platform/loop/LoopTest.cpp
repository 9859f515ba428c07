/*
 * Checks signals, timers, frames, tweens and error reports by moving the clock and comparing what
 * ran. Most tests append a letter or word to `calls` in each callback, so one string shows both
 * the order and the number of runs. Timers, frame listeners and tweens live as long as the handles
 * they return, which is why the tests keep handles they never use again.
 */
#include "common/Error.h"
#include "platform/System.h"
#include "platform/display/Shape.h"
#include "platform/window/HeadlessWindowSystem.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using testing::ElementsAre;

struct LoopTest : testing::Test {
    test::TestApp app;
    // Refers into `app`, which therefore has to be declared first.
    Scheduler& scheduler = app.runtime().scheduler();
    Tweens& tweens = app.runtime().tweens();
    std::string calls;
};

TEST(Signal, SurvivesWhatItsListenersDoToIt) {
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    Connections connections;
    Connection second;
    connections += signal->connect([&] {
        calls += 'a';
        // The first listener cancels the second, adds another and destroys the signal, all during
        // one emission. `b` must not run, the new listener is not part of this round, and `c`
        // still runs although the signal is gone.
        second.cancel();
        connections += signal->connect([&] { calls += "late"; });
        signal.reset();
    });
    second = signal->connect([&] { calls += 'b'; });
    connections += signal->connect([&] { calls += 'c'; });
    signal->emit();
    EXPECT_EQ(calls, "ac");
}

TEST_F(LoopTest, TimersRunInTheOrderOfTheClockAndEndWithTheirHandles) {
    const auto late = scheduler.after(250, [&] { calls += 'L'; });
    auto repeating = scheduler.every(100, [&] { calls += 'r'; });
    const auto soon = scheduler.post([&] { calls += 'p'; });
    // Discarding the handle cancels the timer at once, so `dropped` never shows up.
    static_cast<void>(scheduler.after(10, [&] { calls += "dropped"; }));
    app.advance(300);
    // p comes first, r at 100 and 200, L at 250 and r again at 300.
    EXPECT_EQ(calls, "prrLr");
    EXPECT_FALSE(late.active());

    // Assigning ends the old timer. The new one cancels itself in its first run and then still
    // appends, so a callback has to outlive its own cancelling.
    repeating = scheduler.every(100, [&] { repeating.cancel(), calls += '!'; });
    app.advance(1000);
    EXPECT_EQ(calls, "prrLr!");
    EXPECT_EQ(app.system().loop().timerCount(), 0U);
}

TEST_F(LoopTest, TimersKeepTimeAtAnyFrameRate) {
    for (const double rate : {60.0, 24.0, 1.0}) {
        scheduler.setFrameRate(rate);
        int frames = 0;
        int ticks = 0;
        const auto eachFrame = scheduler.onFrame([&] { ++frames; });
        const auto clock = scheduler.every(100, [&] { ++ticks; });
        app.advance(10'000);
        // 600, 240 and 10 frames, while the timer keeps to 100 ticks; at one frame per second, ten
        // ticks fall due between two frames.
        EXPECT_EQ(frames, rate * 10);
        EXPECT_EQ(ticks, 100);
    }
}

TEST_F(LoopTest, ATimerWithoutAnIntervalDoesNotHangTheLoop) {
    int ticks = 0;
    const auto zero = scheduler.every(0, [&] { ++ticks; });
    const auto notANumber = scheduler.every(NAN, [&] { ++ticks; });
    scheduler.setFrameRate(NAN);
    app.advance(50);
    // Zero and NaN both act as an interval of 1 ms, which gives 50 runs each.
    EXPECT_EQ(ticks, 100);
}

TEST(Loop, MakesUpForASlowFrameButNotForASleep) {
    Clock clock(Clock::Kind::Stepped);
    Loop loop(clock);
    int ticks = 0;
    const auto timer = loop.schedule(100, 100, [&] { ++ticks; });
    clock.stepTo(500);
    loop.runDue();
    EXPECT_EQ(ticks, 5);
    clock.stepTo(3'600'000);
    loop.runDue();
    // The five ticks due by 500 were all made up for, but after a jump of an hour a single tick
    // replaces the 35,995 that fell due.
    EXPECT_EQ(ticks, 6);
}

TEST_F(LoopTest, AnErrorEndsOneHandlerAndIsReportedToItsOwnModule) {
    Scheduler other(app.system().loop());
    std::vector<int> reported;
    const auto report =
        other.scope()->uncaughtError.connect([&](const auto& error) { reported.push_back(error.id); });
    const auto failing = other.onFrame([] { throw common::Error("broken", 1063); });
    const auto next = scheduler.onFrame([&] { calls += 'f'; });
    app.frames(2);
    // Two frames gave two reports, so throwing ends just that run and not the listener. Stopping
    // the scope does end it, and the third frame adds only an `f`.
    other.scope()->stop();
    app.frames(1);
    EXPECT_THAT(reported, ElementsAre(1063, 1063));
    EXPECT_EQ(calls, "fff");
}

TEST_F(LoopTest, WhateverACallbackThrowsIsReportedAndTheAppGoesOn) {
    const auto outOfMemory = scheduler.after(10, [] { throw std::bad_alloc(); });
    const auto foreign = scheduler.after(20, [] { throw 42; });
    // Scheduled on the loop itself and not through a scheduler, so the error has no scope of a
    // module to go to.
    const auto unscoped = app.system().loop().schedule(30, std::nullopt, [] { throw std::bad_alloc(); });
    bool thrown = false;
    const auto onStage = app.stage().frameAdvanced.connect([&](double now) {
        // Throws once, in the first frame at 40 or later; the short circuit leaves `thrown` alone
        // before that.
        if (now >= 40 && !std::exchange(thrown, true)) {
            throw std::length_error("too long");
        }
    });
    const auto later = scheduler.after(60, [&] { calls += "went on"; });
    EXPECT_NO_THROW(app.advance(100));
    EXPECT_THAT(app.takeErrors(),
                ElementsAre("std::bad_alloc", "an exception of no known type", "std::bad_alloc", "too long"));
    EXPECT_EQ(calls, "went on");
    EXPECT_THAT(app.errorLog, testing::HasSubstr("Uncaught error in the loop: too long"));
}

/// Content that cannot be drawn.
struct Unpaintable : Node {
    NodeKind kind() const override { return NodeKind::Shape; }
    // Not empty, so that there is an area to paint.
    Rect contentBounds() const override { return {0, 0, 10, 10}; }
    void paintContent(Canvas&) const override { throw std::bad_alloc(); }
};

TEST(System, DrawingThatFailsIsReportedEachTurnAndTheAppRunsOn) {
    test::TempDir folder;
    System system(Descriptor::parse("<application><id>a.b</id></application>", "app.xml"),
                  {.installationFolder = folder.folder(),
                   .storageFolder = folder.folder(),
                   .windows = std::make_unique<HeadlessWindowSystem>(),
                   .audio = AudioDevice::Output::None});
    system.windows().stage().addChild(std::make_shared<Unpaintable>());
    int errors = 0;
    const auto counting = system.uncaughtError.connect([&](const UncaughtError&) { ++errors; });
    // Ends run() from inside the loop. The number of frames within 50 ms is not fixed, hence only
    // a lower bound on the errors.
    const auto end = system.loop().schedule(50, std::nullopt, [&] { system.exit(); });
    EXPECT_NO_THROW(system.run());
    EXPECT_TRUE(system.exited());
    EXPECT_GE(errors, 1);
}

TEST_F(LoopTest, ATweenWaitsOutItsDelayAndEndsExactlyOnItsTarget) {
    Shape shape;
    const auto move =
        tweens.to(shape, Tweens::Property::X, 300, {.duration = 1000, .delay = 500, .easing = ease::linear},
                  [&] { calls += "done"; });
    app.advance(400);
    shape.setX(100);
    app.advance(600);
    // The start value is read when the delay ends, not when the tween is made: halfway from 100 to
    // 300 is 200, while a start at 0 would give 150.
    EXPECT_NEAR(shape.x(), 200, 1e-6);
    app.advance(500);
    EXPECT_EQ(shape.x(), 300);
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(move.active());
}

TEST_F(LoopTest, ATweenPausesRepeatsAndLeavesNothingBehind) {
    const auto listeners = app.system().loop().frame.size();
    double value = 0;
    auto swing =
        tweens.run(0, 10, {.duration = 1000, .easing = ease::linear, .repeat = Timing::Repeat::BackAndForth},
                   [&](double step) { value = step; });
    app.advance(500);
    swing.pause();
    app.advance(3000);
    EXPECT_NEAR(value, 5, 1e-6);
    swing.resume();
    app.advance(700);
    // 1200 ms of running time are 200 ms into the way back, so 10 - 2 = 8; the 3000 ms of the
    // pause do not count.
    EXPECT_NEAR(value, 8, 1e-6);

    // Assigning ends the first tween, and the second cancels itself in its own step. So `done` is
    // not reached and the number of frame listeners returns to where it began.
    swing = tweens.run(
        0, 1, {}, [&](double) { swing.cancel(); }, [&] { calls += "done"; });
    app.frames(2);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(app.system().loop().frame.size(), listeners);
}

TEST(Easing, CurvesAreContinuousFromStartToEnd) {
    for (const Easing easing :
         {ease::quadOut, ease::quadInOut, ease::cubicOut, ease::cubicInOut, ease::bounceInOut}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        EXPECT_NEAR(easing(1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step) {
            // Over a step of 0.001 a curve may change by 0.01 at most, which exposes a jump where
            // two pieces of it meet.
            ASSERT_NEAR(easing(step / 1000.0), easing((step + 1) / 1000.0), 0.01);
        }
    }
}

} // namespace
} // namespace platform
