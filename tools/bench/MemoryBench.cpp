// What the shipped game keeps resident: in its first level, and after the story's levels, one after the other
// in one run. Run it alone (--benchmark_filter=residentMemory), for whatever ran before stays in the process.

#include "bench/ShippedGame.h"
#include "platform/window/WindowSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <string>

namespace bench {
namespace {

constexpr int LEVEL_COUNT = 37;
constexpr double FIRST_LEVEL_LIMIT = 110;
constexpr double ALL_LEVELS_LIMIT = 220;
constexpr int LOOK_AROUND = 2000;

/// A line of /proc/self/status, such as "VmRSS" (what is resident now) or "VmHWM" (the most that was).
double megabytesOf(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
        }
    }
    return NAN;
}

const char* verdict(double megabytes, double limit) {
    return megabytes <= limit ? "within" : "ABOVE";
}

/// Plays the level on the screen to its end, as the player of the end-to-end tests does. The stepped clock
/// draws nothing, so the screen is drawn whenever it has changed much, as a window would draw it.
void playLevel(ShippedGame& game, int level) {
    test::Player& player = game.player();
    player.waitFor(fmt::format("Scene {} of {}", level + 1, LEVEL_COUNT));
    game.windows().present();
    if (player.sees("Search")) {
        player.press("Search");
        game.windows().present();
    }
    player.findAllListed();
    game.windows().present();
    player.finishLevel();
    game.windows().present();
}

void residentMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShippedGame game;
        game.enterFirstLevel();
        game.player().wait(LOOK_AROUND);
        const double firstLevel = megabytesOf("VmRSS");

        int played = 0;
        try {
            for (; played < LEVEL_COUNT; ++played) {
                if (played == LEVEL_COUNT - 1) {
                    // The story asks for a choice before its last level.
                    game.player().press("Choice 1");
                }
                playLevel(game, played);
            }
        } catch (const std::exception& stop) {
            // A scene whose pack is not installed stops the story there.
            state.SetLabel(fmt::format("stopped before level {}: {}", played + 1,
                                       std::string(stop.what()).substr(0, 80)));
        }
        const double afterAll = megabytesOf("VmRSS");
        state.counters["first_level_MB"] = firstLevel;
        state.counters["levels_played"] = played;
        state.counters["after_levels_MB"] = afterAll;
        state.counters["peak_MB"] = megabytesOf("VmHWM");
        if (played == LEVEL_COUNT) {
            state.SetLabel(fmt::format("first level {} {} MB, all levels {} {} MB",
                                       verdict(firstLevel, FIRST_LEVEL_LIMIT), FIRST_LEVEL_LIMIT,
                                       verdict(afterAll, ALL_LEVELS_LIMIT), ALL_LEVELS_LIMIT));
        }
    }
}

BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
