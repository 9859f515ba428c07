/*
 * Plays the shipped game by taps from an empty storage to its end. playLevel checks the length of
 * one level's list and clears it, and the three larger steps string such levels together. They
 * share one storage folder and must run in order, since finishing the story opens Pictures, and
 * each further mode opens the next. Each step makes its own Player, so progress passes between
 * them through what the app has saved.
 */
#include "endToEnd/Player.h"
#include "support/TempDir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int LEVEL_COUNT = 37;
constexpr int LAST_LEVEL = LEVEL_COUNT - 1;

void begin(Player& player, const std::string& mode, int level) {
    player.press("Play");
    player.press(mode);
    player.pickScene(level);
}

/// The rounds grow over the three days, which begin at levels 0, 14 and 26.
std::size_t roundOf(int level) {
    // Levels 13, 14, 26 and 32 give 9, 10, 11 and 12, so the third day changes its size midway.
    return level < 14 ? 9 : level < 26 ? 10 : level < 32 ? 11 : 12;
}

void playLevel(Player& player, int level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    player.waitFor(fmt::format("Scene {} of {}", level + 1, LEVEL_COUNT));
    if (player.sees("Search")) {
        player.press("Search");
    }
    EXPECT_EQ(player.list().size(), roundOf(level));
    player.findAllListed();
    player.finishLevel();
}

void playTheStory(const TempDir& storage) {
    Player player(storage.folder());
    begin(player, "Story", 0);
    for (int level = 0; level < LAST_LEVEL; ++level) {
        playLevel(player, level);
    }
    player.press("Choice 1");
    playLevel(player, LAST_LEVEL);
    EXPECT_TRUE(player.sees("Picture mode is now open"));
    player.press("Continue");
    EXPECT_TRUE(player.sees("A Light at Home"));
    player.press("The End");
    EXPECT_TRUE(player.sees("Begin Again"));
}

void takeTheOtherEndingWithARestartAfterTheChoice(const TempDir& storage) {
    {
        // The inner scope ends this Player before the next one opens the same folder. The second
        // run can know the choice from storage alone.
        Player player(storage.folder());
        begin(player, "Story", LAST_LEVEL - 1);
        playLevel(player, LAST_LEVEL - 1);
        player.press("Choice 2");
        player.waitFor("Search");
    }
    Player player(storage.folder());
    player.press("Continue");
    playLevel(player, LAST_LEVEL);
    player.press("Continue");
    EXPECT_TRUE(player.sees("The Harbour Star"));
}

void finishEachFurtherModeAfterARestart(const TempDir& storage) {
    struct Mode {
        const char* name;
        const char* reward;
    };
    for (const Mode& mode :
         {Mode{"Pictures", "Silhouette mode is now open"}, Mode{"Silhouettes", "Word mode is now open"},
          Mode{"Words", "Master Lamplighter"}}) {
        SCOPED_TRACE(mode.name);
        Player player(storage.folder());
        player.press("Play");
        // A locked mode names the mode to finish first. In the last round nothing waits for Words,
        // so that text must be missing.
        EXPECT_EQ(player.sees(fmt::format("Finish {} first", mode.name)), mode.name != std::string("Words"));
        player.press(mode.name);
        player.pickScene(LAST_LEVEL - 1);
        EXPECT_FALSE(player.sees("Search"));
        playLevel(player, LAST_LEVEL - 1);
        playLevel(player, LAST_LEVEL);
        EXPECT_TRUE(player.sees(mode.reward));
        player.press("Continue");
        player.press("Story");
        player.press("Back");
        player.press("Back");
        player.press("Continue");
        // No scene was picked under Story, so Continue must resume the mode just finished, which
        // has no Search button.
        player.waitFor("Scene 1 of");
        EXPECT_FALSE(player.sees("Search")) << "a look at the story's scenes has changed the mode";
    }
}

// One test, since each step starts from the progress that the one before has saved.
TEST(PlayThroughTest, TapsAloneLeadThroughEveryLevelToBothEndingsAndOpenEveryMode) {
    const TempDir storage;
    playTheStory(storage);
    takeTheOtherEndingWithARestartAfterTheChoice(storage);
    finishEachFurtherModeAfterARestart(storage);
}

} // namespace
} // namespace test
