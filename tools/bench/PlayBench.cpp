// The play screen of the shipped game's first level: what a full redraw costs next to a bare loop over its
// pictures, and at 1200 by 2048 the frames of the way into it, a find, a hint, a pinch and the level's end.

#include "bench/BareCairo.h"
#include "bench/ShippedGame.h"
#include "bench/Timing.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/window/WindowSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace bench {
namespace {

constexpr platform::Size LARGE_WINDOW = {1200, 2048};
constexpr double FRAME_LIMIT = 16;
constexpr double FIND_ANIMATION = 1500;
constexpr double HINT_ANIMATION = 3000;
constexpr int PINCH_FRAMES = 30;
constexpr double BONUS_OFFER = 3000;
constexpr double GLANCE = 500;
constexpr double PATIENCE = 120'000;
constexpr double NEXT_LEVEL = 3000;
constexpr double MENU_CHANGE = 1500;
constexpr int SCENE_COLUMNS = 6;
constexpr int SCENE_ROWS = 7;

/// The pictures that show, with their place in the window, in paint order.
void addShownPictures(const platform::Node& parent, const platform::Matrix& view, BareCairo& bare) {
    for (const auto& node : parent.children()) {
        if (!node->visible() || node->alpha() <= 0) {
            continue;
        }
        if (const auto* picture = dynamic_cast<const platform::Picture*>(node.get());
            picture != nullptr && picture->bitmap() != nullptr) {
            bare.add(picture->bitmap(), view.mapBounds(node->globalBounds()));
        }
        addShownPictures(*node, view, bare);
    }
}

void playScreenRedraw(benchmark::State& state) {
    const auto scale = static_cast<double>(state.range(0));
    ShippedGame game({600 * scale, 1024 * scale});
    game.enterFirstLevel();
    platform::Stage& stage = game.windows().stage();
    BareCairo bare(static_cast<int>(600 * scale), static_cast<int>(1024 * scale));
    addShownPictures(stage, stage.viewMatrix(), bare);
    compare(
        state,
        [&] {
            stage.invalidateAll();
            game.windows().present();
        },
        [&] { bare.draw(); }, 2);
}

/// Reports the median, the 99th percentile and the worst of `times`, with a label that says whether the worst
/// is within a frame.
void reportFrames(benchmark::State& state, const std::vector<double>& times) {
    const double worst = *std::max_element(times.begin(), times.end());
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["p99_ms"] = sorted[(sorted.size() * 99 + 99) / 100 - 1];
    state.counters["worst_ms"] = worst;
    state.SetLabel(
        fmt::format("{} the limit of {} ms", worst <= FRAME_LIMIT ? "within" : "ABOVE", FRAME_LIMIT));
}

platform::Point middleOf(const platform::Rect& bounds) {
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void tapIn(ShippedGame& game, const platform::Rect& bounds) {
    const platform::Point point = middleOf(bounds);
    game.player().execute(fmt::format("tap {} {}", point.x, point.y));
}

/// Each of the listed things is found in turn, and the frames of its animation are timed.
void findFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShippedGame game(LARGE_WINDOW);
        game.enterFirstLevel();
        std::vector<double> times;
        for (const std::string& item : game.player().list()) {
            const platform::Rect bounds = game.player().boundsOf(item);
            const auto found = game.frames(FIND_ANIMATION, [&] { tapIn(game, bounds); });
            times.insert(times.end(), found.begin(), found.end());
        }
        reportFrames(state, times);
    }
}

void hintFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShippedGame game(LARGE_WINDOW);
        game.enterFirstLevel();
        const platform::Rect hint = game.player().boundsOf("Hint");
        reportFrames(state, game.frames(HINT_ANIMATION, [&] { tapIn(game, hint); }));
    }
}

/// Zooms in by a step in each frame, and out again.
void pinchFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShippedGame game(LARGE_WINDOW);
        game.enterFirstLevel();
        std::vector<double> times;
        for (const double step : {1.05, 1 / 1.05}) {
            for (int frame = 0; frame < PINCH_FRAMES; ++frame) {
                const auto pinched =
                    game.frames(1, [&] { game.player().execute(fmt::format("pinch {}", step)); });
                times.insert(times.end(), pinched.begin(), pinched.end());
            }
        }
        reportFrames(state, times);
    }
}

/// From the title through the mode and the scene choice, the loading of the first scene's pack and its story
/// page, into the play, every frame timed.
void levelEntryFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShippedGame game(LARGE_WINDOW);
        std::vector<double> times;
        const auto append = [&](const std::vector<double>& more) {
            times.insert(times.end(), more.begin(), more.end());
        };
        const auto press = [&](const std::string& name) {
            const platform::Rect button = game.player().boundsOf(name);
            append(game.frames(MENU_CHANGE, [&] { tapIn(game, button); }));
        };
        // The player reads each screen before tapping on it, the title too.
        append(game.frames(MENU_CHANGE));
        press("Play");
        press("Story");
        const platform::Rect grid = game.player().boundsOf("Scenes");
        const platform::Rect first = {grid.x, grid.y, grid.width / SCENE_COLUMNS, grid.height / SCENE_ROWS};
        append(game.frames(GLANCE, [&] { tapIn(game, first); }));
        for (double waited = 0; !game.player().sees("Scene 1 of"); waited += GLANCE) {
            if (waited > PATIENCE) {
                state.SkipWithError("the story page never came");
                return;
            }
            append(game.frames(GLANCE));
        }
        press("Search");
        if (game.player().list().empty()) {
            state.SkipWithError("the level did not start");
            return;
        }
        reportFrames(state, times);
    }
}

bool floats(ShippedGame& game, const std::string& name) {
    const platform::Value nodes = game.player().execute("tree").member("nodes");
    return std::ranges::any_of(*nodes.list(), [&](const platform::Value& node) {
        return node.member("name").toText() == name && node.member("alpha").toNumber() > 0;
    });
}

/// All but one listed thing are found untimed. Then the last, the offer of the bonus rounds, the rounds
/// themselves (the first played untimed as the finds are, the second left to the clock), the score, and the
/// way into the next level, which loads its pack, decodes its pictures and draws its first screen.
void levelEndFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        ShippedGame game(LARGE_WINDOW);
        game.enterFirstLevel();
        auto listed = game.player().list();
        const std::string last = listed.back();
        listed.pop_back();
        for (const std::string& item : listed) {
            game.player().find(item);
        }
        const platform::Rect lastBounds = game.player().boundsOf(last);
        std::vector<double> times = game.frames(BONUS_OFFER, [&] { tapIn(game, lastBounds); });
        const auto append = [&](const std::vector<double>& more) {
            times.insert(times.end(), more.begin(), more.end());
        };
        if (game.player().sees("Go!")) {
            const platform::Rect go = game.player().boundsOf("Go!");
            append(game.frames(BONUS_OFFER, [&] { tapIn(game, go); }));
            game.player().findAllListed();
        }
        for (double waited = 0; !floats(game, "Tap to continue"); waited += GLANCE) {
            if (waited > PATIENCE) {
                state.SkipWithError("the level never ended");
                return;
            }
            append(game.frames(GLANCE));
        }
        const platform::Rect list = game.player().boundsOf("List");
        const auto nextLevel = game.frames(NEXT_LEVEL, [&] { tapIn(game, list); });
        if (!game.player().sees("Scene 2 of")) {
            state.SkipWithError("the next level did not come");
            return;
        }
        // The whole is judged, and the way into the next level, which loads and builds it, is told apart.
        const double nextLevelWorst = *std::max_element(nextLevel.begin(), nextLevel.end());
        const double levelEndWorst = *std::max_element(times.begin(), times.end());
        append(nextLevel);
        reportFrames(state, times);
        state.counters["level_end_worst_ms"] = levelEndWorst;
        state.counters["next_level_worst_ms"] = nextLevelWorst;
    }
}

BENCHMARK(playScreenRedraw)->ArgName("scale")->Arg(1)->Arg(2)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(levelEntryFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(findFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(hintFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pinchFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(levelEndFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
