// The start of the installed game from player.xml on a real clock, without a window: how long after the
// host's fixed delay of one second the title screen is drawn.

#include "app/Application.h"
#include "common/Error.h"
#include "driver/NodeList.h"
#include "platform/window/HeadlessWindowSystem.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace bench {
namespace {

// Starts the application afresh in each iteration and turns its loop by hand until titleShows
// finds the "Play" text on the stage. The wall-clock times are gathered in a vector, and after the
// last iteration their median, less the host's delay, decides the label.
constexpr double HOST_DELAY = 1000;
constexpr double LIMIT = 400;
// The limit is checked once a turn, before the sleep, so a long sleep can overrun it.
constexpr auto LONGEST = std::chrono::seconds(10);

// Only text fields carry a "text" entry, hence the test for none. The listed alpha already
// includes that of the parents, so a title within a fully faded parent does not count.
bool titleShows(const platform::Stage& stage) {
    for (const platform::Value& node : driver::listVisibleNodes(stage)) {
        if (!node.member("text").isNone() && node.member("text").toText() == "Play" &&
            node.member("alpha").toNumber() > 0) {
            return true;
        }
    }
    return false;
}

void titleScreen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const test::TempDir storage;
        // The clock starts after the storage folder is made, and its last reading comes before the
        // application is torn down, so neither counts in the reported counters.
        const auto start = Clock::now();
        const auto installation = app::Installation::open(LAMPLIGHTER_INSTALLATION "/player.xml");
        auto windowSystem = std::make_unique<platform::HeadlessWindowSystem>(installation.mainWindow());
        // The reference is taken before the pointer is moved into the application, because
        // windowSystem is empty afterwards.
        platform::HeadlessWindowSystem& windows = *windowSystem;
        app::Application application(installation.descriptor,
                                     platform::Surroundings{.installationFolder = installation.folder,
                                                            .storageFolder = storage.folder(),
                                                            .windows = std::move(windowSystem),
                                                            .clock = platform::Clock::Kind::Real,
                                                            .audio = platform::AudioDevice::Output::None});
        application.start();
        // The turns of a real window's loop, which sleeps until the next timer or frame.
        platform::System& system = application.system();
        for (;;) {
            windows.present();
            if (titleShows(windows.stage())) {
                break;
            }
            if (Clock::now() - start > LONGEST) {
                throw common::Error("the title screen never came");
            }
            // A timer that is already overdue gives a negative difference, which becomes no sleep
            // at all: due at 990 with the time at 1000 gives 0, due at 1016 gives 16 ms.
            const double sleep = std::max(system.loop().nextDue() - system.loop().now(), 0.0);
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(sleep));
            system.transport().poll();
            system.loop().runDue();
        }
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // Of five sorted times this takes the third. A median of 1350 ms leaves 350 ms, which is
    // within the limit.
    const double afterDelay = times[times.size() / 2] - HOST_DELAY;
    state.counters["title_ms"] = times[times.size() / 2];
    state.counters["after_delay_ms"] = afterDelay;
    state.counters["worst_after_delay_ms"] = times.back() - HOST_DELAY;
    state.SetLabel(fmt::format("{} the limit of {} ms", afterDelay <= LIMIT ? "within" : "ABOVE", LIMIT));
}

BENCHMARK(titleScreen)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bench
