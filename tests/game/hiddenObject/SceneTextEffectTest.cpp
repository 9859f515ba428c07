/*
 * Runs floating texts on a real stage and checks their motion, their end and the cache of rendered
 * wordings. The texts of a test share one cache and one counter of completions, so a test can tell
 * how earlier texts affect later ones. Time is advanced by hand to points just before and after an
 * expected end.
 */
#include "game/GameFixture.h"
#include "game/hiddenObject/texts/SceneTextEffect.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Effect = SceneTextEffect;

class SceneTextEffectTest : public testing::Test {
protected:
    std::shared_ptr<Effect> run(std::string text, int effects, double size = 20) {
        auto effect = game.app.stage().add<Effect>(game.services, cache, std::move(text), effects,
                                                   platform::Rect{100, 200, 50, 50}, platform::Filters{},
                                                   platform::TextFormat{.size = size, .color = 0xFFFFFF});
        // Connected before the run starts, so that no completion can be missed.
        listeners += effect->onComplete.connect([this] { ++completions; });
        effect->run();
        return effect;
    }

    test::GameFixture game;
    Effect::Cache cache;
    int completions = 0;
    platform::Connections listeners;
};

// Effects are added up as flags. With simple overlays a text keeps its place and size, still
// fades, and leaves after 2.5 seconds instead of 3.
TEST_F(SceneTextEffectTest, EachEffectEndsWhereItShouldAndTheTextThenLeaves) {
    const struct {
        int effects;
        const char* simple;
        double lifetime, x, y, scale, alpha;
    } cases[] = {
        {Effect::FADE + Effect::FLOAT, "false", 3000, 100, 180, 1, 0},
        {Effect::FADE + Effect::FLOAT + Effect::ZOOMIN, "true", 2500, 100, 200, 1, 0},
        {Effect::ZOOMIN + Effect::SLIDERIGHT, "false", 3000, 200, 200, 2, 1},
        {Effect::ZOOMOUT, "false", 3000, 100, 200, 0.5, 1},
    };
    for (const auto& [effects, simple, lifetime, x, y, scale, alpha] : cases) {
        SCOPED_TRACE(effects);
        completions = 0;
        game.state.simpleTextOverlays = simple;
        const auto effect = run("+50", effects);
        game.app.advance(990);
        EXPECT_EQ(effect->alpha(), 1);
        // Brings the total to 10 ms before the end, where the text must still be on the stage; 50
        // ms more take it past the end. The returned pointer keeps the text readable after it has
        // left.
        game.app.advance(lifetime - 1000);
        EXPECT_TRUE(effect->parent());
        game.app.advance(50);
        EXPECT_FALSE(effect->parent());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(effect->position(), (platform::Point{x, y}));
        EXPECT_EQ(effect->scaleY(), scale);
        EXPECT_EQ(effect->alpha(), alpha);
    }
}

TEST_F(SceneTextEffectTest, AWordingKeepsItsFirstLook) {
    // The cache is keyed by the wording alone. The second "+50" asks for size 60 but reuses the
    // first picture, while "+60" is drawn anew at the larger size.
    const platform::Rect first = run("+50", 0)->bounds();
    EXPECT_EQ(run("+50", 0, 60)->bounds(), first);
    EXPECT_GT(run("+60", 0, 60)->height(), 2 * first.height);
    EXPECT_FALSE(cache.at("+50")->opaqueBounds().empty());
    EXPECT_LE(run(std::string(5000, 'W'), 0)->width(), 705);
}

// Nothing is cached for an empty wording, and the text is not removed when its time is over.
TEST_F(SceneTextEffectTest, AnEmptyWordingStaysAndShowsNothing) {
    const auto effect = run("", Effect::FADE);
    game.app.advance(4000);
    EXPECT_TRUE(effect->parent());
    EXPECT_TRUE(effect->bounds().empty());
    EXPECT_TRUE(cache.empty());
}

TEST_F(SceneTextEffectTest, ADisposedTextStillCompletesAndARunStartsOver) {
    const auto disposed = run("+50", Effect::FADE);
    const auto repeated = run("+50", Effect::FADE);
    disposed->dispose();
    EXPECT_FALSE(disposed->parent());

    // At 2900 ms the disposed text has completed, but the other one is only 900 ms into its second
    // run and still opaque. It completes once, not once per run.
    game.app.advance(2000);
    repeated->run();
    game.app.advance(900);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(repeated->alpha(), 1);
    game.app.advance(2000);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace game
