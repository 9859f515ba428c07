/*
 * Plays the search rounds of a level and checks which items are asked for, how taps and misses
 * count, and what follows once a round is done. Each test builds a play with its own items,
 * attributes and variables, whose first level has already started, and drives it by taps, finds,
 * actions and elapsed time. Results are read back from the state's variables, the find list, the
 * recorded actions and the floating texts. Random choices are tested by repeating rounds and
 * comparing totals within a tolerance. Score, time and misses carry over from step to step, so the
 * order of the steps inside a test matters.
 */
#include "game/hiddenObject/PlayFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using test::entries;
using test::entry;
using test::Names;
using test::PlayFixture;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ALWAYS = R"(type="always")";
constexpr const char* FEATURE = R"(type="feature")";

/// The first letters of the listed items, in the order of their choice.
std::string listedKinds(const PlayFixture& play) {
    // The tests name items by their kind, as in "n7" or "f12", so the first letter tells the kind.
    // `at(0)` throws on an empty name rather than letting it pass unnoticed.
    std::string kinds;
    for (const auto& listed : play.controller().itemFindDisplay().itemList()) {
        kinds += common::attribute(listed->myData(), "name").at(0);
    }
    return kinds;
}

// The pattern reads: both "always" items, the later entry first, then three features, then four
// from a mix, which makes nine. The scene has twelve normal items and ten features, so neither
// kind runs out.
TEST(ItemChoice, TakesAlwaysItemsThenThreeFeaturesThenAMix) {
    PlayFixture play({.items = entries("n", 0, 12) + entries("f", 12, 10, FEATURE) + entry("a", 22, ALWAYS) +
                               entry("b", 23, ALWAYS)});
    std::string mixed;
    std::set<Names> choices;
    for (int round = 0; round < 50; ++round) {
        play.restart();
        ASSERT_THAT(listedKinds(play), testing::MatchesRegex("bafff[nf]{4}"));
        // Drops the fixed part "bafff" and keeps the four mixed letters, so fifty rounds gather
        // 200 letters.
        mixed += listedKinds(play).substr(5);
        choices.insert(play.activeNames());
    }
    // Between 120 and 160 of the 200 mixed letters must be normal items, so neither kind may crowd
    // out the other. The set holds ordered lists of names, and more than 40 different ones in 50
    // rounds show that the choice varies between restarts.
    EXPECT_NEAR(std::ranges::count(mixed, 'n'), 140, 20);
    EXPECT_GT(choices.size(), 40);
}

// Without other kinds, eight features still give a round of only three, while twelve "always"
// items fill all nine places. An infinite count is cut to the twenty items placed, and "findAll"
// takes all 14 and ignores the limits of the normal choice.
TEST(ItemChoice, ARoundNeverAsksForMoreThanItGot) {
    const struct {
        test::PlaySetup setup;
        std::size_t size;
    } cases[] = {
        {{.items = entries("n", 0, 5)}, 5},
        {{.items = entries("f", 0, 8, FEATURE)}, 3},
        {{.items = entries("a", 0, 12, ALWAYS)}, 9},
        {{.variables = {{"testMode", "true"}}}, 1},
        {{.variables = {{"itemsToFindPerLevel", "Infinity"}}}, 20},
        {{.element = R"(mode="findAll")", .items = entries("f", 0, 12, FEATURE) + entries("n", 12, 2)}, 14},
    };
    for (const auto& [setup, size] : cases) {
        SCOPED_TRACE(size);
        PlayFixture play(setup);
        // The items that can be found and the number still asked for must agree. If the counter
        // were higher, the round could not be finished, which `finishLevel` would report as false.
        EXPECT_EQ(play.activeNames().size(), size);
        EXPECT_EQ(play.state.itemsLeft.number(), size);
        EXPECT_TRUE(play.finishLevel());
    }
}

// A count that is no number, such as "none", acts like a count of zero. With nothing to look for,
// the level is already waiting for its end when the fixture is ready, and it asks for the tap
// about two seconds later. The clock still shows the full 180 seconds.
TEST(ItemChoice, ALevelWithNothingToFindEndsByItself) {
    const test::PlaySetup cases[] = {
        {.items = ""},
        {.element = R"(mode="train")", .items = ""},
        {.element = R"(mode="groupFind")", .items = ""},
        {.variables = {{"itemsToFindPerLevel", "none"}}},
        {.variables = {{"itemsToFindPerLevel", "0"}}},
    };
    for (const auto& setup : cases) {
        SCOPED_TRACE(setup.element);
        PlayFixture play(setup);
        EXPECT_EQ(play.levelState(), LevelState::EndWait);
        EXPECT_EQ(play.text("waitingForNextLevel"), "true");
        play.app.advance(2050);
        EXPECT_EQ(play.levelState(), LevelState::TapToContinue);
        EXPECT_EQ(play.text("score"), "0") << "no time bonus for a search that never was";
        EXPECT_EQ(play.text("timeLeft"), "180");
    }
}

// Training gives one round to each of the eight items: the "always" items from last to first, then
// the features, then the normal items. The list shows three entries at a time, and for "a" and "b"
// these can only be the same item repeated.
TEST(ItemChoice, TrainingLightsEveryItemInTurnAndEarnsNoBonus) {
    PlayFixture play({.element = R"(mode="train")",
                      .items = entries("n", 0, 2) + entries("f", 2, 4, FEATURE) + entry("a", 6, ALWAYS) +
                               entry("b", 7, ALWAYS)});
    for (const char kind : std::string("baffffnn")) {
        ASSERT_EQ(listedKinds(play), std::string(3, kind));
        play.app.advance(100);
        EXPECT_FALSE(play.item(play.activeNames().at(0)).filters().empty()) << "it glows";
        play.finishRound();
    }
    // The hint is revealed once per round without using up the player's three hints. Eight finds
    // at 50 points make exactly 400, so nothing was added for the time left.
    EXPECT_EQ(play.count("hintReveal"), 8);
    EXPECT_EQ(play.text("hintsLeft"), "3");
    EXPECT_EQ(play.levelState(), LevelState::EndWait);
    EXPECT_EQ(play.text("score"), "400");
}

// Thirty items in three groups are offered, but a level shows only part of them. The search moves
// from group to group, and a group may come up again until all shown items are found.
TEST(ItemChoice, AGroupSearchGoesRoundTheGroupsUntilThePoolIsFound) {
    PlayFixture play({.element = R"(mode="groupFind")",
                      .items = entries("c", 0, 10, R"(type="normal" group="c")") +
                               entries("k", 10, 10, R"(type="feature" group="k")") +
                               entries("p", 20, 10, R"(type="always" group="p")")});
    int pooled = 0;
    int partialRounds = 0;
    for (int level = 0; level < 10; ++level) {
        play.restart();
        const auto& items = play.controller().scene().currentItems();
        // One is taken off for the background, which is a visible item of the scene too.
        const auto shown = std::ranges::count_if(items, [](const auto& item) { return item->visible(); }) - 1;
        pooled += static_cast<int>(shown);

        std::set<std::string> searched;
        while (play.levelState() == LevelState::MainRound) {
            const std::string group = play.text("levelGroupName");
            ASSERT_THAT(play.activeNames(), testing::Each(testing::StartsWith(group)));
            ASSERT_EQ(listedKinds(play), "");
            // A round is partial when it asks for fewer items than the group still has active.
            // That may happen only on the first visit to a group; a later visit must ask for all
            // the rest, or the pool might never be emptied.
            const bool partial = play.state.itemsLeft < static_cast<double>(play.activeNames().size());
            const bool firstPass = searched.insert(group).second;
            ASSERT_TRUE(firstPass || !partial);
            partialRounds += partial;
            play.finishRound();
        }
        EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item->wasFound(); }), shown);
        EXPECT_EQ(play.levelState(), LevelState::TimeToPoints);
    }
    // Ten levels show about 180 items, or 18 of 30 per level. The second check makes sure that
    // partial rounds do occur, since the rule in the loop would otherwise hold without testing
    // anything.
    EXPECT_NEAR(pooled, 180, 25);
    EXPECT_GT(partialRounds, 10);
}

// The distance is measured from the tap to the nearest edge of a 40 x 40 picture, and 30 is the
// last distance that counts. "under" starts at x 100, so a tap at 70 finds it and one at 69 does
// not. From the corner (160, 160) of "over", (178, 184) is 18 and 24 away, exactly 30, while (182,
// 182) is about 31 away. At (130, 130) both pictures are hit and the upper one wins; at (70, 110)
// the decoration neither blocks the tap nor takes it.
TEST(Taps, FindTheNearestActiveItemWithinReach) {
    const std::string items = R"(<item name="under" type="normal" source="red" x="100" y="100"/>
                                 <item name="over" type="normal" source="red" x="120" y="120"/>
                                 <item name="cover" type="decoration" source="red" x="60" y="100"/>)";
    const struct {
        platform::Point tap;
        Names left;
    } cases[] = {
        {{130, 130}, {"under"}},        {{105, 105}, {"over"}},  {{70, 110}, {"over"}},
        {{69, 110}, {"under", "over"}}, {{178, 184}, {"under"}}, {{182, 182}, {"under", "over"}},
        {{145, 105}, {"over"}},
    };
    PlayFixture play({.items = items});
    for (const auto& [tap, left] : cases) {
        play.restart();
        play.tapScene(tap.x, tap.y);
        EXPECT_EQ(play.activeNames(), left) << tap.x << ", " << tap.y;
    }
}

TEST(Taps, FiveMissesAreFreeAndEachFindEarnsOneBackUpToFour) {
    PlayFixture play;
    // Misses until a penalty sounds and returns how many misses went before it. The count starts
    // at -1 because the penalised miss is counted as well: six misses give 5. Each call therefore
    // also uses up the whole allowance.
    const auto freeMisses = [&] {
        int misses = -1;
        for (const int penalties = play.count("missedClick"); play.count("missedClick") == penalties;
             ++misses) {
            play.miss();
        }
        return misses;
    };
    const auto find = [&](int count) {
        for (; count > 0; --count) {
            play.find(play.activeNames().at(0));
        }
    };
    // Neither a tap on the list nor a find with the allowance full changes the first five. After a
    // penalty nothing is left, one find gives one miss back, and six finds give back only four.
    play.tapList();
    find(1);
    EXPECT_EQ(freeMisses(), 5);
    EXPECT_EQ(freeMisses(), 0);
    find(1);
    EXPECT_EQ(freeMisses(), 1);
    find(6);
    EXPECT_EQ(freeMisses(), 4);
}

// Six misses are five free ones and one that counts. With a timer it costs five seconds, or
// nothing in casual mode; without a timer it costs 25 points, even below zero. The sound plays in
// all four cases.
TEST(Taps, AMissCostsTimeOrPoints) {
    const struct {
        const char* element;
        const char* casual;
        const char* score;
        const char* time;
        Names texts;
    } cases[] = {
        {"", "false", "0", "2:55", {"-5 sec"}},
        {"", "true", "0", "3:00", {}},
        {R"(useTimer="false")", "false", "-25", "3:00", {"-25"}},
        {R"(useTimer="false")", "true", "-25", "3:00", {"-25"}},
    };
    for (const auto& [element, casual, score, time, texts] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", element, casual));
        PlayFixture play({.element = element, .variables = {{"casualMode", casual}}});
        play.miss(6);
        EXPECT_THAT(play.recorded, ElementsAre("playSound,sounds/missedClick.mp3"));
        EXPECT_EQ(play.text("score"), score);
        EXPECT_EQ(play.text("timeDisplay"), time);
        EXPECT_EQ(play.floatingTexts(), texts);
    }
}

// The second find of "plain" must add no points, text or sound. Challenge mode doubles both the
// usual 50 points and an item's own 30, giving 160 instead of 80. The third item stays unfound,
// which keeps the round from ending and adding texts of its own.
TEST(Taps, AFindScoresOnce) {
    const std::string items =
        entry("plain", 0) + entry("fixed", 1, R"(type="normal" points="30")") + entry("n", 2);
    for (const bool challenge : {false, true}) {
        PlayFixture play({.items = items, .variables = {{"challengeMode", challenge ? "true" : "false"}}});
        play.find("plain");
        play.find("plain");
        play.find("fixed");
        EXPECT_EQ(play.floatingTexts(), (challenge ? Names{"+100", "+60"} : Names{"+50", "+30"}));
        EXPECT_EQ(play.text("score"), challenge ? "160" : "80");
        EXPECT_EQ(play.text("itemsLeft"), "1");
        EXPECT_EQ(play.count("playSound,sounds/foundObject1.mp3"), 2);
    }
}

// All twenty items are found, so that each of the three sounds is all but certain to be drawn.
// Comparing sets ignores order and repeats, yet still fails on a sound outside the three.
TEST(Taps, TheFoundSoundMayBeDrawnAtRandom) {
    PlayFixture play({.element = R"(mode="findAll")", .variables = {{"useRandomFoundItemSound", "3"}}});
    play.finishRound();
    EXPECT_THAT(std::set(play.recorded.begin(), play.recorded.end()),
                ElementsAre("playSound,sounds/foundObject1.mp3", "playSound,sounds/foundObject2.mp3",
                            "playSound,sounds/foundObject3.mp3"));
}

// The main round gives 9 x 50 = 450 points. The first bonus round asks for one item at double
// points, making 550, and the second for two at four times the points, making 950. The clock loses
// 5 seconds in the first second of the first bonus round and 9 in the next one.
TEST(BonusRounds, GrowInSizePointsAndSpeed) {
    PlayFixture play;
    // The action has an effect only while a bonus round is announced; here the main round must go
    // on unchanged.
    play.act("startBonusRound");
    EXPECT_EQ(play.text("itemsLeft"), "9") << "no round was announced";

    play.finishRound();
    play.app.advance(1000);
    EXPECT_EQ(play.text("showBonusRoundMessage"), "true");
    EXPECT_EQ(play.text("waitingForNextLevel"), "true");
    EXPECT_EQ(play.text("roundText"), "!");
    EXPECT_EQ(play.text("timeDisplay"), "3:00");
    EXPECT_EQ(play.recorded.back(), "playSound,sounds/roundWin1.mp3");

    play.act("startBonusRound");
    play.app.advance(1050);
    EXPECT_EQ(play.text("showBonusRoundMessage"), "false");
    EXPECT_EQ(play.text("timeLeft"), "175");
    EXPECT_EQ(play.text("itemsLeft"), "1");
    play.finishRound();
    EXPECT_EQ(play.text("score"), "550");
    EXPECT_EQ(play.recorded.back(), "playSound,sounds/foundObject2.mp3");

    play.app.advance(1000);
    EXPECT_EQ(play.text("roundText"), " 2!");
    EXPECT_EQ(play.text("comboMult"), "4");
    EXPECT_EQ(play.text("timeLeft"), "166");
    EXPECT_EQ(play.text("itemsLeft"), "2");
    play.finishRound();
    EXPECT_EQ(play.text("score"), "950");

    // This is long enough for the remaining time to run out during the third bonus round. The
    // level then goes on to its reward instead of being lost.
    play.app.advance(13'000);
    EXPECT_EQ(play.levelState(), LevelState::TimeToPoints) << "a passed level cannot be lost";
    EXPECT_THAT(play.floatingTexts(), IsEmpty());
}

TEST(BonusRounds, FollowTheirSettings) {
    PlayFixture play({.variables = {{"overrideBonusFindCount", "1"}, {"scoreMultiplierGrowth", "1.5"}}});
    play.finishRound();
    play.act("startBonusRound");
    play.finishRound();
    EXPECT_EQ(play.floatingTexts().back(), "+80");

    ASSERT_TRUE(play.finishLevel());
    // With one find per bonus round, the number of the sound rises with the round, starting from 2
    // in the first. It stops at 10, so the last three rounds share that sound.
    EXPECT_EQ(play.count("foundObject9.mp3"), 1);
    EXPECT_EQ(play.count("foundObject10.mp3"), 3);
}

TEST(BonusRounds, ListInOneRowOrWordsInTwo) {
    for (const bool words : {false, true}) {
        PlayFixture play(
            {.element = words ? R"(itemStyle="text")" : "", .variables = {{"overrideBonusFindCount", "4"}}});
        play.finishRound();
        play.act("startBonusRound");
        // The fourth entry shows the layout: a picture stands at x 450 in the single row across
        // the list's 600 units, while a word starts the second row, halfway down the 150 units.
        EXPECT_EQ(play.controller().itemFindDisplay().itemList().at(3)->position(),
                  (words ? platform::Point{0, 75} : platform::Point{450, 0}));
    }
}

// A bonus round needs more than 20 seconds on the clock, as 20.1 and 20 show, and items that were
// not yet asked for. With nine items the main round takes them all; the level then turns its time
// into points, or simply ends if there is no timer. Bonuses can be switched off by the menu item
// or by the level alone.
TEST(BonusRounds, WhatFollowsTheMainRound) {
    const std::string few = entries("n", 0, 9);
    const struct {
        test::PlaySetup setup;
        double timeLeft;
        LevelState next;
        const char* endText;
    } cases[] = {
        {{}, 20.1, LevelState::BonusMessage, "Time's Up!"},
        {{}, 20, LevelState::TimeToPoints, "Time's Up!"},
        {{.element = R"(timeBonusOnly="true")"}, 100, LevelState::TimeToPoints, "Time's Up!"},
        {{.element = R"(useBonus="false")"}, 100, LevelState::EndWait, "Time's Up!"},
        {{.level = R"(useBonus="false")"}, 100, LevelState::EndWait, "Time's Up!"},
        {{.variables = {{"casualMode", "true"}}}, 100, LevelState::EndWait, "Good Job!"},
        {{.element = R"(useTimer="false")"}, 180, LevelState::BonusMessage, "Good Job!"},
        {{.element = R"(useTimer="false")", .items = few}, 180, LevelState::EndWait, "Good Job!"},
        {{.items = few}, 100, LevelState::TimeToPoints, "Time's Up!"},
        {{.element = R"(mode="findAll")"}, 100, LevelState::TimeToPoints, "Good Job!"},
        {{.variables = {{"overrideBonusFindCount", "0"}}}, 100, LevelState::TimeToPoints, "Time's Up!"},
    };
    for (const auto& [setup, timeLeft, next, endText] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", setup.element, setup.level, timeLeft));
        PlayFixture play(setup);
        // The time is set after the level has started, because a start puts the clock back to its
        // full time.
        play.state.timeLeft = timeLeft;
        play.finishRound();
        EXPECT_EQ(play.levelState(), next);
        ASSERT_TRUE(play.finishLevel());
        EXPECT_EQ(play.floatingTexts().back(), endText);
    }
}

} // namespace
} // namespace game
