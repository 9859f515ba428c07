/*
 * Starts the program from each shipped descriptor and uses it as a player would, pressing things
 * by name and reading what is on screen. The combo descriptor opens with a picker, from which
 * `pickGame` and `openFirstScene` lead into a scene; the others start with a single game. Time
 * passes through explicit waits, and each test that plays has a storage folder of its own, so no
 * progress carries over between tests.
 */
#include "endToEnd/Player.h"
#include "platform/Descriptor.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"
#include "platform/window/WindowSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace test {
namespace {

// Long enough for the splash and the loading after it, in the units of `Player::wait`.
constexpr int SPLASH_AND_LOAD = 4000;

void pickGame(Player& player, const std::string& module) {
    player.press("btn_loadgame_" + module);
    player.wait(SPLASH_AND_LOAD);
    player.waitFor("Options");
}

// Expects the game's first screen, so `pickGame` has to come before.
void openFirstScene(Player& player, const std::string& module) {
    player.press("Play");
    player.press("Story");
    module == "morning" ? player.pickScene(0, 2, 3) : player.pickScene(0);
    // Also proves that the right tale was loaded, as one has 6 scenes and the other 37.
    player.waitFor(module == "morning" ? "Scene 1 of 6" : "Scene 1 of 37");
}

TEST(ComboDescriptor, FiftyVisitsEachStartFreshAndLeaveNothingBehind) {
    const TempDir storage;
    Player player(storage.folder(), 1, "combo.xml");
    auto& system = player.system();
    // What a visit could leave behind: children of the stage, running timers and listeners to the
    // frame signal. As a tuple they are compared in one go.
    const auto footprint = [&] {
        return std::tuple(system.windows().stage().numChildren(), system.loop().timerCount(),
                          system.loop().frame.size());
    };
    // Lets the start-up settle, or the first footprint would include things that are about to go.
    player.wait(500);
    const auto atFirst = footprint();

    for (int visit = 0; visit < 50; ++visit) {
        SCOPED_TRACE(visit);
        // The games alternate, so each visit follows one to the other game.
        const std::string module = visit % 2 == 0 ? "game" : "morning";
        // First a change of mind, at some point of the splash or of the loading that follows it.
        player.press("btn_loadgame_" + module);
        // Each fifth visit turns back early. The others move the moment on by 4 a visit, from 2924
        // on visit 1 to 3116 on visit 49, to meet different stages of the change-over.
        player.wait(visit % 5 == 0 ? 1000 : 2920 + visit * 4);
        player.execute("key back");

        pickGame(player, module);
        openFirstScene(player, module);
        player.press("Search");
        // Nine again on each visit, although the visits before found one and left: nothing found
        // is remembered.
        ASSERT_EQ(player.list().size(), 9U);
        player.find(player.list().front());
        player.press("Pause");
        // Visits 0 and 1 leave by the menu, 2 and 3 by the back key, and so on. As the games
        // change with each visit, both games are left both ways.
        if (visit % 4 < 2) {
            player.press("Main Menu");
            player.press("Quit");
        } else {
            player.execute("key back");
        }
        player.wait(100);
        ASSERT_TRUE(player.sees("Welcome Player"));
        // Compared with the first footprint and not the last one, so that even a slow growth
        // cannot pass.
        ASSERT_EQ(footprint(), atFirst);
    }
}

TEST(ComboDescriptor, TheShortGameIsWonInSixLevelsAndKeepsItsOwnProgress) {
    const TempDir storage;
    Player player(storage.folder(), 1, "combo.xml");
    pickGame(player, "morning");
    openFirstScene(player, "morning");
    // The places of its own tale, none of which the whole tale has.
    for (const char* place : {"The Morning Ferry", "The Lighthouse Porch", "The Chandler’s Shop",
                              "The Boathouse", "The Post Office", "The Keeper’s Kitchen"}) {
        SCOPED_TRACE(place);
        // Each scene waits for this button before it starts, so its name can be checked first.
        player.waitFor("Search");
        EXPECT_TRUE(player.sees(place));
        player.press("Search");
        player.findAllListed();
        // Has to bring up the next scene, for which the loop then waits, and after the sixth the
        // closing screen.
        player.finishLevel();
    }
    EXPECT_TRUE(player.sees("What a Morning!"));
    player.press("Continue");
    player.press("Quit");

    pickGame(player, "game");
    // Neither offer may appear, since winning one game must leave no progress in the other.
    EXPECT_FALSE(player.sees("Continue") || player.sees("Begin Again"));
    player.press("Quit");
    pickGame(player, "morning");
    // Back in the game that was won, its progress is still there after two changes of game.
    EXPECT_TRUE(player.sees("Begin Again"));
}

TEST(ComboDescriptor, EveryButtonOfThePickerLeadsSomewhere) {
    const TempDir storage;
    Player player(storage.folder(), 1, "combo.xml");
    player.press("btn_showNextAd");
    // The answer to a command lists the links opened by it, and the tap on the advertisement must
    // open exactly one.
    EXPECT_EQ(player.execute("tap 300 700").member("opened").list()->size(), 1U);

    player.press("btn_showpage_cast");
    player.press("btn_moregames");
    // The panel covers the whole stage, so the tap on it comes before the next button.
    EXPECT_EQ(player.boundsOf("moreGames"), (platform::Rect{0, 0, 600, 1024}));
    player.tap({300, 500});
    player.press("btn_showpage_games");
    player.press("btn_quit");
    EXPECT_TRUE(player.system().exited());
}

TEST(PlayerDescriptor, GivesOneWindowWithTheGameAloneInItsProportions) {
    const TempDir storage;
    driver::Driver app(LAMPLIGHTER_INSTALLATION "/player.xml", storage.folder());
    auto& system = app.system();
    // Asks for the tree anew on each call, so the answer is always the current screen. A node
    // counts if its name or its text matches exactly.
    const auto sees = [&](const std::string& name) {
        const platform::Value answer = app.execute("tree");
        for (const auto& node : *answer.member("nodes").list()) {
            if (node.member("name").toText() == name || node.member("text").toText() == name) {
                return true;
            }
        }
        return false;
    };
    // The game comes as soon as the start-up is done: there is no splash to wait for.
    app.execute("wait 1500");
    EXPECT_TRUE(sees("Play"));
    EXPECT_FALSE(sees("splash"));
    EXPECT_EQ(system.windows().windows().size(), 1U);

    auto& stage = system.windows().stage();
    // The stage is 600 by 1024. One window is much wider in proportion and one narrower, so there
    // is room to spare at the sides once and above and below once.
    for (const platform::Size size : {platform::Size{1000, 700}, platform::Size{300, 900}}) {
        system.windows().mainWindow().setSize(size);
        app.execute("wait 100");
        EXPECT_EQ(stage.scaleMode(), platform::ScaleMode::ShowAll);
        // The stage keeps its own measures, and only the scale follows the window.
        EXPECT_EQ(stage.stageWidth(), 600);
        EXPECT_EQ(stage.stageHeight(), 1024);
    }
    // On the first screen the back key neither ends the program nor leaves the game.
    EXPECT_FALSE(app.execute("key back").member("exited").toFlag());
    EXPECT_TRUE(sees("Play"));
}

TEST(ShippedDescriptors, NameNoServerAndNoAccount) {
    for (const char* name : {"player.xml", "desktop.xml", "combo.xml"}) {
        const platform::Files installation(LAMPLIGHTER_INSTALLATION);
        const auto descriptor = platform::Descriptor::parse(installation.read(name), name);
        // Looks for a first setting only, as one is enough to fail. Nothing is started, the
        // descriptors are just read and parsed.
        EXPECT_FALSE(descriptor.root().child("deployment").child("setting")) << name;
    }
}

TEST(DesktopDescriptor, HasAConsoleAndShowsAMessageInPlaceOfAService) {
    const TempDir storage;
    Player player(storage.folder(), 1, "desktop.xml");
    // The main window and the console.
    EXPECT_EQ(player.system().windows().windows().size(), 2U);

    player.press("Leaderboard");
    EXPECT_TRUE(player.sees("Display Leaderboard with id:"));
    player.press("Close");
    // The message has to be gone, or it would lie over the next button.
    EXPECT_FALSE(player.sees("Test Message"));
    player.press("More Games");
    EXPECT_TRUE(player.shows("moreGames"));
    player.execute("key back");
    // The panel gets some time to go after the key before its absence is checked.
    player.wait(500);
    EXPECT_FALSE(player.shows("moreGames"));
    player.press("Quit");
    EXPECT_TRUE(player.system().exited());
}

} // namespace
} // namespace test
