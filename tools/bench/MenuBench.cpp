// A menu's frame in which nothing has changed should cost at most a quarter of drawing the whole screen.

#include "game/GameFixture.h"
#include "game/menu/MenuScreenManager.h"
#include "platform/text/Fonts.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

constexpr int ITEM_COUNT = 50;
constexpr int COLUMNS = 5;

/// A backdrop, and on it the kinds that work on every frame, each with a rule and a shadow.
std::string busyItems() {
    constexpr const char* KINDS[] = {
        R"(type="button" medium="text" text="Play {score}")",
        R"(type="indicator" medium="text" text="{hintsLeft} hints and {score} points")",
        R"(type="stateButton" medium="text" varName="musicOn" trueStateText="Music on")",
        R"(type="stateButton2" medium="text" varName="musicOn" text="Options")",
        R"(type="button" medium="bitmap" id="face")",
        R"(type="bar" varName="score" maxValue="2000")",
    };
    std::string items = R"(<item type="static" medium="bitmap" id="backdrop"/>)";
    for (int index = 1; index < ITEM_COUNT; ++index) {
        items +=
            fmt::format(R"(<item {} x="{}" y="{}" width="110" height="60" font="Cooper Black" fontsize="24"
                                      visibleVar="musicOn"><filter type="dropShadow" distance="2"/></item>)",
                        KINDS[index % std::size(KINDS)], index % COLUMNS * 120, index / COLUMNS * 100);
    }
    return items;
}

enum class Redraw { WhatChanged, Everything };

void menuFrame(benchmark::State& timer, const std::string& items, Redraw redraw) {
    test::GameFixture game(test::configurationOf(fmt::format(R"(<menu id="root">{}</menu>)", items)));
    game.addPicture("backdrop", 600, 1024, {0x1B2540});
    game.addPicture("face", 110, 60, {0xE8B04A, 0.9});
    game.actions.doAction("setVar,score,1200;setVar,hintsLeft,3");
    platform::Stage& stage = game.app.stage();
    stage.add<MenuScreenManager>(game.services)->renderMenu("root");
    game.app.advance(static_cast<double>(timer.range(0)));
    stage.render();

    const platform::Fonts& fonts = game.app.runtime().fonts();
    const long long layouts = fonts.layoutCount();
    const long long filters = stage.counters().filterRebuilds;
    for ([[maybe_unused]] const auto iteration : timer) {
        if (redraw == Redraw::Everything) {
            stage.invalidateAll();
        } else {
            game.app.frames();
        }
        benchmark::DoNotOptimize(stage.render());
    }
    timer.counters["layouts"] = static_cast<double>(fonts.layoutCount() - layouts);
    timer.counters["filters"] = static_cast<double>(stage.counters().filterRebuilds - filters);
}

std::string effect(std::string_view name) {
    return fmt::format(R"(<item type="flintEffect" effectName="{}"/>)", name);
}

// The argument is how long the screen runs first: an effect needs one lifetime to reach its full size.
BENCHMARK_CAPTURE(menuFrame, unchanged, busyItems(), Redraw::WhatChanged)->Arg(0);
BENCHMARK_CAPTURE(menuFrame, fullRedraw, busyItems(), Redraw::Everything)->Arg(0);
BENCHMARK_CAPTURE(menuFrame, snow, effect("snow"), Redraw::WhatChanged)->Arg(0);
BENCHMARK_CAPTURE(menuFrame, smoke, effect("smoke"), Redraw::WhatChanged)->Arg(12'000);
BENCHMARK_CAPTURE(menuFrame, fire, effect("fire"), Redraw::WhatChanged)->Arg(3000);

} // namespace
} // namespace game
