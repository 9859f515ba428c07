/*
 * Checks what a level's start writes and saves, how a scene is built from its entries, how items
 * look when hinted, found or coloured, and how zoom and pan limit the view. Most tests create a
 * play from a few entries on a known grid, let a measured time pass and then read opacities,
 * positions or single pixels. The pixels are compared with the pictures' plain red and the green
 * background. Times are chosen just before and just after an expected change, so calls that
 * advance the clock cannot be reordered freely.
 */
#include "common/Error.h"
#include "game/hiddenObject/PlayFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using platform::Color;
using platform::Point;
using platform::Rect;
using test::entries;
using test::entry;
using test::Names;
using test::PlayFixture;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives all placed items in scene order, the background "wall" included, whether or not they are
// searched for.
Names placedNames(const PlayFixture& play) {
    Names names;
    for (const auto& item : play.controller().scene().currentItems()) {
        names.push_back(item->name());
    }
    return names;
}

// Levels count from zero, so level 1 is the second and last one and is shown as page 2. The start
// must also clear the pause that was set beforehand.
TEST(LevelStart, WritesTheLevelsVariablesAndSaves) {
    PlayFixture play({.variables = {{"currentLevel", "1"}, {"gamePaused", "true"}}});
    const std::pair<const char*, const char*> expected[] = {
        {"currentMode", "interface_story"},
        {"gamePaused", "false"},
        {"waitingForNextLevel", "false"},
        {"timeDisplay", "3:00"},
        {"displayPageNumber", "2"},
        {"itemsLeft", "9"},
        {"levelGroupName", "n0"},
        {"highestSceneReached", "1"},
        {"totalScenes", "2"},
        {"showStoryText", "null"},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(play.text(name), value) << name;
    }
    EXPECT_TRUE(play.controller().clock().running());

    // The value 7 is set only in memory. Loading brings back 1, which proves that the start had
    // saved the game by itself.
    play.act("setVar,savedLevel,7");
    play.state.loadPreviousGame();
    EXPECT_EQ(play.text("savedLevel"), "1");
}

TEST(LevelStart, RunsTheEnterActionFirstAndTellsTheStory) {
    // The enter action sets the count to two, and the round asks for two, so the action must run
    // before the items are chosen. A story given for the scene by name wins over the one numbered
    // by level, which is used once the level changes.
    PlayFixture play({.variables = {{"roomStory", "By scene"}, {"scene1text", "By level"}},
                      .level = R"(onEnterAction="setVar,itemsToFindPerLevel,2")",
                      .configuration = R"(<customLevelInformation>
                          <level name="room" sceneText="roomStory" musicAudio="waltz"/></customLevelInformation>)"});
    EXPECT_EQ(play.text("itemsLeft"), "2");
    EXPECT_EQ(play.text("showStoryText"), "true");
    EXPECT_EQ(play.text("storyText"), "By scene");
    EXPECT_EQ(play.text("currentMusic"), "waltz");
    EXPECT_EQ(play.count("resumeMusic"), 1);

    play.act("setScene,1");
    EXPECT_EQ(play.text("storyText"), "By level");
}

TEST(LevelStart, AMissingLevelOrSceneIsAClearErrorAndEndsTheLevelBefore) {
    PlayFixture play;
    // Calls the controller directly, so that the exception reaches the matcher.
    const auto start = [&] { play.controller().receiveData({}); };
    play.state.currentLevel = 5;
    EXPECT_THAT(start,
                testing::ThrowsMessage<common::Error>(HasSubstr("scenes.xml:1: <scenes> has no level 5")));
    // The failed start must not leave the former level half alive: it is idle and its clock stands
    // still.
    EXPECT_EQ(play.levelState(), LevelState::Idle);
    EXPECT_FALSE(play.controller().clock().running());

    play.state.currentLevel = 1;
    play.services.scenes.level(1).attribute("name").set_value("attic");
    EXPECT_THAT(start, testing::ThrowsMessage<common::Error>(HasSubstr("the scene \"attic\"")));
}

TEST(SceneBuild, SortsEntriesByTheirCleanedType) {
    // Spaces are removed even inside a type, so " nor mal " is searched for like "normal".
    // "display" is not placed at all, yet "display " with a space is placed, though not searched
    // for. The types "ghost" and "odd" are placed but not asked for either.
    PlayFixture play({.items = entry("spaced", 0, R"(type=" nor mal " group=" tools ")") +
                               entry("shown", 1, R"(type="display")") +
                               entry("stray", 2, R"(type="display ")") +
                               entry("ghost", 3, R"(type="ghost")") + entry("odd", 4, R"(type="odd")") +
                               R"(<item name="lost" type="normal" source="nowhere" x="5" y="300"/>)"});
    EXPECT_THAT(placedNames(play), ElementsAre("wall", "spaced", "stray", "ghost", "odd", "lost"));
    EXPECT_THAT(play.activeNames(), ElementsAre("spaced", "lost"));
    EXPECT_EQ(play.item("spaced").groupName(), "tools");
    EXPECT_EQ(play.item("spaced").bounds(), (Rect{60, 60, 40, 40}))
        << "a dense picture keeps its logical size";

    // The item has no picture and therefore only its point (5, 300). The tap is about 11 units
    // away, within the reach of 30.
    play.tapScene(10, 310);
    EXPECT_TRUE(play.item("lost").wasFound()) << "an item without a picture can still be found";
}

// The three "Key" entries lie in the cells 1, 3 and 4, at x 170, 390 and 500, since cells are 110
// units apart. Only one of them is placed, at the first entry's position in the order. Without
// scrambling it is always the first place; twenty restarts make it nearly certain that scrambling
// shows all three.
TEST(SceneBuild, PlacesOneOfAnItemsPlaces) {
    const std::string items = entry("Cup", 0) + entry("Key", 1, R"(type="normal" multiLocation="true")") +
                              entry("Pen", 2) + entry("Key", 3) + entry("Key", 4);
    for (const bool scrambled : {false, true}) {
        PlayFixture play({.items = items, .variables = {{"scrambleMode", scrambled ? "true" : "false"}}});
        std::set<double> places;
        for (int round = 0; round < 20; ++round) {
            play.restart();
            EXPECT_THAT(placedNames(play), ElementsAre("wall", "Cup", "Key", "Pen"));
            places.insert(play.item("Key").x());
        }
        EXPECT_EQ(places, (scrambled ? std::set<double>{170, 390, 500} : std::set<double>{170}));
    }
}

TEST(SceneBuild, FadesItemsInOneByOneUpToTheirHideModeOpacityAndThenStartsTheClock) {
    PlayFixture play(
        {.items = entry("first", 0) + entry("skipped", 1, R"(type="display")") + entry("last", 2),
         .variables = {
             {"disableSceneBuildAnimation", "false"}, {"useHideMode", "true"}, {"hideMode", "hard"}}});
    // "last" stays hidden while "first" fades in. The clock starts between 590 and 630 ms, when
    // both have reached the 0.6 of the hard mode; the background keeps its full opacity.
    play.app.advance(290);
    EXPECT_GT(play.item("first").alpha(), 0.3);
    EXPECT_EQ(play.item("last").alpha(), 0);
    play.app.advance(300);
    EXPECT_FALSE(play.controller().clock().running());
    play.app.advance(40);
    EXPECT_TRUE(play.controller().clock().running());
    EXPECT_EQ(play.item("last").alpha(), 0.6);
    EXPECT_EQ(play.item("wall").alpha(), 1);

    // A pause, the next level or the end of the game must cancel the clock's pending start. The
    // wait of a second is longer than the whole fade, so a start left over would show.
    for (const char* interruption : {"gameLevelPauseGame", "nextLevel", "gameLevelEndGame"}) {
        play.restart();
        play.act(interruption);
        play.app.advance(1000);
        EXPECT_FALSE(play.controller().clock().running()) << interruption;
    }
}

TEST(SceneItems, AFoundItemTurnsWhiteOnTopAndVanishes) {
    PlayFixture play({.items = entries("n", 0, 3), .variables = {{"simpleTextOverlays", "true"}}});
    // The picture covers 60 to 100 both ways, so this tap is 10 and 25 units off, about 27 in all,
    // and still finds it. The item then moves to the end of the children, which draws it over the
    // others.
    play.tapScene(110, 125);
    EXPECT_EQ(play.controller().scene().children().back()->name(), "n0");
    play.app.advance(600);
    EXPECT_EQ(play.colorAt(70, 70).rgb, 0xFFFFFF);
    // The point lies one unit left of the picture, where the green background has no red, so a red
    // value can only come from the glow.
    EXPECT_GT(play.colorAt(59, 70).red(), 100) << "the glow";
    play.app.advance(600);
    EXPECT_TRUE(play.item("n0").visible());
    play.app.advance(80);
    EXPECT_FALSE(play.item("n0").visible());
}

TEST(SceneItems, AHintBlinksUntilTheFind) {
    PlayFixture play(
        {.items = entries("n", 0, 3), .variables = {{"useHideMode", "true"}, {"hideMode", "normal"}}});
    // The hint lifts its item to full opacity, while the others keep the 0.75 of the hide mode.
    // The picture then swings between white and almost black.
    play.act("showHint");
    EXPECT_EQ(play.item("n0").alpha(), 1);
    EXPECT_EQ(play.item("n1").alpha(), 0.75);
    play.app.advance(900);
    EXPECT_EQ(play.colorAt(70, 70).rgb, 0xFFFFFF);
    play.app.advance(3000);
    EXPECT_LT(play.colorAt(70, 70).red(), 30);

    play.act("showHint");
    play.app.advance(900);
    EXPECT_EQ(play.colorAt(70, 70).rgb, 0xFFFFFF) << "a second hint starts over";
    play.tapScene(110, 125);
    play.app.advance(700);
    EXPECT_EQ(play.colorAt(70, 70).rgb, 0xFFFFFF) << "a find ends the blinking";
}

TEST(SceneItems, ColourModeStartsGreyAndAFindOnlyBringsTheColoursBack) {
    PlayFixture play({.items = entries("n", 0, 3), .variables = {{"colorMode", "true"}}});
    const auto isGrey = [](Color color) {
        return color.red() == color.green() && color.green() == color.blue();
    };
    EXPECT_TRUE(isGrey(play.colorAt(10, 10)));
    EXPECT_TRUE(isGrey(play.colorAt(70, 70)));

    // In colour mode a find restores the item's own red, but leaves it visible, without a glow and
    // in its old place: "n2", the last one placed, is still on top.
    play.tapScene(220, 125);
    play.app.advance(1100);
    EXPECT_EQ(play.colorAt(190, 70).rgb, 0xFF0000);
    EXPECT_EQ(play.colorAt(169, 70), play.colorAt(10, 10)) << "no glow";
    EXPECT_TRUE(play.item("n1").visible());
    EXPECT_EQ(play.controller().scene().children().back()->name(), "n2");

    play.act("showHint");
    play.app.advance(1500);
    play.tapScene(110, 125);
    play.app.advance(1100);
    EXPECT_TRUE(play.item("n0").isColored());
    int darkest = 255;
    int lightest = 0;
    // Ten samples over one second catch both ends of the blinking, without relying on its exact
    // phase.
    for (int step = 0; step < 10; ++step) {
        play.app.advance(100);
        darkest = std::min(darkest, play.colorAt(70, 70).red());
        lightest = std::max(lightest, play.colorAt(70, 70).red());
    }
    EXPECT_LT(darkest, 60) << "the hint goes on blinking";
    EXPECT_GT(lightest, 200);
    EXPECT_NE(play.colorAt(59, 70), play.colorAt(10, 10)) << "under its glow";

    // Leaving the level colours the background and "n2" as well, although "n2" was never found.
    play.act("nextLevel");
    play.app.advance(1100);
    EXPECT_EQ(play.colorAt(10, 10).rgb, 0x00A000);
    EXPECT_EQ(play.colorAt(290, 70).rgb, 0xFF0000);
}

// One minute is sampled in steps of 100 ms. A flicker is counted when a step begins at full
// opacity and ends below it, so one that lasts several steps counts once. The type must match
// exactly, since "ghost " with a space stays at rest.
TEST(SceneItems, OnlyGhostsFlicker) {
    PlayFixture play({.items = entry("ghost", 0, R"(type="ghost")") + entry("stray", 1, R"(type="ghost ")") +
                               entry("n", 2)});
    double dimmest = 1;
    int flickers = 0;
    for (int step = 0; step < 600; ++step) {
        const bool atRest = play.item("ghost").alpha() == 1;
        play.app.advance(100);
        flickers += atRest && play.item("ghost").alpha() < 1;
        dimmest = std::min(dimmest, play.item("ghost").alpha());
        ASSERT_EQ(play.item("stray").alpha(), 1);
    }
    EXPECT_NEAR(dimmest, 0.75, 0.02);
    EXPECT_NEAR(flickers, 10, 7);
}

class ZoomTest : public testing::Test {
protected:
    // Pinches and pans go to what lies under the pointer, so it is first put over the scene.
    ZoomTest() { input.movePointer({300, 400}); }

    Rect sceneBounds() { return play.item("wall").boundsIn(play.controller()); }

    PlayFixture play{{.items = entries("n", 0, 3), .variables = {{"useZoom", "true"}}}};
    // Must stay below `play`, as members are initialised in the order of their declaration.
    platform::InputRouter& input = play.app.stage().input();
};

TEST_F(ZoomTest, APinchZoomsAboutTheCentreWithinItsBounds) {
    // 1.6 x 1.5 would be 2.4, but the zoom stops at 2, which turns 600 x 818 into 1200 x 1636. The
    // zoom outlives a restart, and its lower bound is 1.
    input.pinch(1.6);
    input.pinch(1.5);
    EXPECT_EQ(sceneBounds(), (Rect{-300, -410, 1200, 1636}));
    EXPECT_EQ(play.app.stage().colorAt(300, 20).rgb, 0x000000) << "the scene stays within its view";

    play.restart();
    EXPECT_EQ(play.controller().currentZoom(), 2);
    input.pinch(0.1);
    EXPECT_EQ(play.controller().currentZoom(), 1);
}

TEST_F(ZoomTest, APanReachesEveryCornerAndNeverUncoversTheView) {
    // At zoom 1 there is no room to pan. At zoom 2 the scene can move by its surplus of 600 and
    // 818 units; zooming out from the far corner must bring it back to the origin.
    input.pan(50, -50);
    EXPECT_EQ(sceneBounds(), (Rect{0, 0, 600, 818}));
    input.pinch(2);
    input.pan(5000, 5000);
    EXPECT_EQ(sceneBounds(), (Rect{0, 0, 1200, 1636}));
    input.pan(-5000, -5000);
    EXPECT_EQ(sceneBounds(), (Rect{-600, -818, 1200, 1636}));
    input.pinch(0.5);
    EXPECT_EQ(sceneBounds(), (Rect{0, 0, 600, 818}));
}

TEST_F(ZoomTest, TheReachOfATapIsThirtyUnitsOfTheScreen) {
    // At zoom 2, moved to its top left corner, "n0" covers 120 to 200 on the screen. The tap at
    // 231 is 31 units off and misses, while 230 is exactly 30 off; in the scene's own units that
    // is only 15. The text belongs to the controller and not to the zoomed scene, and starts 25
    // units left of and above the tap.
    input.pinch(2);
    input.pan(5000, 5000);
    play.tapScene(231, 160);
    EXPECT_FALSE(play.item("n0").wasFound());
    play.tapScene(230, 160);
    EXPECT_TRUE(play.item("n0").wasFound());
    EXPECT_EQ(test::nodeNamed(play.controller(), "+50")->position(), (Point{205, 135}));
}

} // namespace
} // namespace game
