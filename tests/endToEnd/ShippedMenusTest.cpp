/*
 * Tests the menus, the pause, the clock and the options of the shipped game as a player meets
 * them. Each test starts the app on an empty storage folder, and the fixture's helpers lead from
 * the title into the first scene. That scene opens with a story card, and its clock stands still
 * until Search is pressed. Most checks compare the clock or the visible texts before and after a
 * tap or a wait.
 */
#include "endToEnd/Player.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace test {
namespace {

// The first scene's clock starts at 3:00, which is 180,000 milliseconds; five more seconds make
// sure that it has run out.
constexpr int LONGER_THAN_A_LEVEL = 185'000;

class ShippedMenusTest : public testing::Test {
protected:
    void openFirstScene() {
        player->press("Play");
        player->press("Story");
        player->pickScene(0);
    }

    void searchFirstScene() {
        openFirstScene();
        player->press("Search");
    }

    bool clockRuns() {
        const std::string before = player->clock();
        // The clock shows whole seconds, so a wait of one and a half must change a running one. A
        // shorter wait could fall between two changes.
        player->wait(1500);
        return player->clock() != before;
    }

    void leaveAndComeBack() {
        player->execute("deactivate");
        player->execute("activate");
        player->wait(500);
    }

    TempDir storage;
    // The app sits in an optional so that emplace can restart it: the old one is destroyed before
    // the new one opens the same folder. The storage is declared first, so it exists before the
    // app starts and outlasts it.
    std::optional<Player> player{storage.folder()};
};

TEST_F(ShippedMenusTest, ANewPlayerHasOnlyTheStoryAndItsFirstScene) {
    EXPECT_FALSE(player->sees("Continue"));
    // The player's descriptor turns off the buttons that need a server.
    EXPECT_FALSE(player->sees("Leaderboard"));
    EXPECT_FALSE(player->sees("More Games"));
    player->press("Play");
    EXPECT_TRUE(player->sees("Finish Story first"));
    // Pictures is still locked, so the tap must leave the player on the same page. The same is
    // tried below with the second scene.
    player->press("Pictures");
    EXPECT_TRUE(player->sees("Choose a Mode"));
    player->press("Story");
    player->pickScene(1);
    EXPECT_TRUE(player->sees("Choose a Scene"));
    player->pickScene(0);
    EXPECT_TRUE(player->sees("Wren’s Attic"));
}

TEST_F(ShippedMenusTest, EveryScreenLeadsBackToTheTitleAndTheTitleOutOfTheApp) {
    for (const char* screen : {"Options", "Help", "Play"}) {
        player->press(screen);
        EXPECT_FALSE(player->sees("Quit")) << screen;
        player->press("Back");
    }
    player->press("Play");
    player->press("Story");
    player->press("Back");
    player->press("Back");
    player->press("Quit");
    EXPECT_TRUE(player->execute("wait 500").member("exited").toFlag());
}

TEST_F(ShippedMenusTest, TheClockWaitsForTheStoryAndTheBonusMessageEvenAcrossAPause) {
    openFirstScene();
    // The order matters: finding everything after Search brings the bonus message, whose button is
    // Go!. At both stops the clock must stand still, also after Resume, until that button is
    // pressed.
    for (const char* button : {"Search", "Go!"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(clockRuns());
        leaveAndComeBack();
        player->press("Resume");
        EXPECT_FALSE(clockRuns());
        player->press(button);
        EXPECT_TRUE(clockRuns());
        player->findAllListed();
    }
}

TEST_F(ShippedMenusTest, NothingCanBeFoundUnderTheStoryOrThePause) {
    openFirstScene();
    const auto tapTheSceneOutsideTheCard = [&] {
        for (int tap = 0; tap < 8; ++tap) {
            // The taps run down the left edge, from 100 to 800 in steps of 100.
            player->tap({20, 100.0 + 100 * tap});
        }
    };
    tapTheSceneOutsideTheCard();
    EXPECT_EQ(player->clock(), "3:00");
    player->press("Search");
    player->press("Pause");
    tapTheSceneOutsideTheCard();
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(player->clock(), "3:00");
    player->press("Resume");
    EXPECT_TRUE(clockRuns());
}

TEST_F(ShippedMenusTest, ALevelLeftThroughThePauseIsNeverLost) {
    searchFirstScene();
    player->press("Pause");
    player->press("Main Menu");
    // The wait outlasts the level, so a clock still running behind the title would bring "Out of
    // Time".
    player->wait(LONGER_THAN_A_LEVEL);
    EXPECT_TRUE(player->sees("Play"));
    EXPECT_FALSE(player->sees("Out of Time"));
}

TEST_F(ShippedMenusTest, ALostLevelCanBeTriedAgainWithOrWithoutTheClock) {
    searchFirstScene();
    player->wait(LONGER_THAN_A_LEVEL);
    player->press("Try Again");
    player->press("Search");
    EXPECT_EQ(player->clock(), "3:00");
    player->wait(LONGER_THAN_A_LEVEL);
    player->press("Play Casual");
    player->press("Search");
    player->findAllListed();
    player->waitForFloating("Good Job!");
}

TEST_F(ShippedMenusTest, ContinueLeadsToTheSavedSceneAfterARestartAndAVisitToAnotherApp) {
    searchFirstScene();
    player->findAllListed();
    player->finishLevel();
    player.emplace(storage.folder());
    // The restarted app goes to the background and returns while still at the title. This must not
    // overwrite the saved scene, which the next restart then looks for.
    leaveAndComeBack();
    player.emplace(storage.folder());
    player->press("Continue");
    player->waitFor("The Lamp Workshop");
}

TEST_F(ShippedMenusTest, TheOptionsReachThePlay) {
    player->press("Options");
    player->press("Challenge");
    player->press("Casual");
    player->press("Back");
    searchFirstScene();
    EXPECT_TRUE(player->sees("Casual"));
    const std::string item = player->list().at(0);
    // Challenge hides the first letter of a listed name: "key" is shown as "_ey". The node keeps
    // the full name, so find still works with it.
    EXPECT_TRUE(player->sees("_" + item.substr(1)));
    player->find(item);
    player->waitForFloating("+100");
}

} // namespace
} // namespace test
