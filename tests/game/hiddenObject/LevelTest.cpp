/*
 * Plays the hidden object game through a fixture that taps, advances time and runs actions as a
 * player or host would, then checks the variables shown, the actions recorded and the level state.
 * The first tests follow single features: the clock, hints, the time bonus and the level end. A
 * second group brings a fresh level into each state after the main round and compares every entry
 * point with the controller's own rules for that state. The last test makes random moves and
 * asserts, after each one, what must hold in whatever state they led to.
 */
#include "game/hiddenObject/PlayFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::entries;
using test::PlayFixture;
using testing::ElementsAre;
using testing::IsEmpty;

// The two advances stop 50 ms before and 50 ms after the first full second, which keeps the checks
// clear of the moment when the display changes. The loop needs no time to pass: it writes timeLeft
// and has formatTime render it, so 9.2 becomes 10 whole seconds and 59.5 carries over into "1:00".
TEST(Clock, CountsDownAndShowsWholeSecondsRoundedUp) {
    PlayFixture play;
    play.app.advance(950);
    EXPECT_EQ(play.text("timeDisplay"), "3:00");
    play.app.advance(100);
    EXPECT_EQ(play.text("timeDisplay"), "2:59");

    for (const auto& [time, display] : {std::pair{9.2, "0:10"}, {65, "1:05"}, {59.5, "1:00"}}) {
        play.state.timeLeft = time;
        play.controller().formatTime();
        EXPECT_EQ(play.text("timeDisplay"), display);
    }
}

TEST(Clock, WaitsForItsStartAndStopsForAPause) {
    PlayFixture play({.element = R"(startTime="false")"});
    // Each call runs the action first and then lets 1050 ms pass. A running clock loses exactly 1
    // in that time and not 1.05, because it counts in steps, so the results can be compared as
    // whole numbers.
    const auto timeAfter = [&](std::string_view action) {
        play.act(action);
        play.app.advance(1050);
        return play.state.timeLeft.number();
    };
    EXPECT_EQ(timeAfter(""), 180);
    EXPECT_EQ(timeAfter("startGameTimer"), 179);
    EXPECT_EQ(timeAfter("gameLevelPauseGame"), 179);
    EXPECT_EQ(play.text("gamePaused"), "true");
    EXPECT_EQ(timeAfter("gameLevelResumeGame"), 178);
    EXPECT_EQ(play.text("gamePaused"), "false");
    EXPECT_THAT(play.recorded, ElementsAre("pauseSingleSound", "resumeSingleSound"));
    // Once the game has ended, neither resuming nor starting the timer may set the clock going
    // again, so the 178 of the step before must still stand.
    EXPECT_EQ(timeAfter("showMenu,root;gameLevelEndGame;gameLevelResumeGame;startGameTimer"), 178);
}

// The pause comes while the root menu hides the play, and it must have no effect: no
// pauseSingleSound is recorded and the clock runs on. At 179,950 ms the round still has its last
// moment left, and the next advance takes it past 180 seconds.
TEST(Clock, RunningOutLosesTheGameEvenBehindAnotherMenu) {
    PlayFixture play;
    play.act("showMenu,root;gameLevelPauseGame");
    play.app.advance(179'950);
    EXPECT_EQ(play.levelState(), LevelState::MainRound);
    play.app.advance(5000);
    EXPECT_THAT(play.recorded, ElementsAre("showMenu,root", "showMenu,lose"));
    EXPECT_EQ(play.text("timeDisplay"), "0:00");
    EXPECT_EQ(play.text("gameInProgress"), "false");
}

TEST(Clock, APenaltyThatUsesTheTimeUpEndsTheRoundAtOnce) {
    PlayFixture play;
    play.state.timeLeft = 4;
    // The sixth miss is the one that costs time. Its penalty is larger than the 4 seconds left,
    // yet timeLeft must stop at 0 and the loss must follow from the tap itself, as no time is
    // advanced here.
    play.miss(6);
    EXPECT_EQ(play.recorded.back(), "showMenu,lose");
    EXPECT_EQ(play.text("timeLeft"), "0");

    play.restart();
    play.state.timeLeft = 21;
    // With the items of the main round found, misses must no longer lose the game. They lead to
    // the counting of time into points, and the bonus round message must be down by then.
    play.finishRound();
    play.miss(10);
    EXPECT_EQ(play.levelState(), LevelState::TimeToPoints);
    EXPECT_EQ(play.text("showBonusRoundMessage"), "false");
}

TEST(Clock, TheLastSecondsOfTheMainRoundAreHeard) {
    PlayFixture play;
    play.addSound("sounds/timeRunningOut.mp3", 200);
    // Sets the time left, listens for one second and tells whether the warning was heard in it.
    // The clock goes on during that second, so a call with 32 ends near 31, still too early for
    // the warning.
    const auto heardAt = [&](double timeLeft) {
        play.state.timeLeft = timeLeft;
        play.app.listen(1000);
        return play.app.peak(200) > 0.001;
    };
    EXPECT_FALSE(heardAt(32));
    EXPECT_TRUE(heardAt(29));
    play.restart();
    // The warning was sounding just before the restart, so this shows that a new level silences
    // it.
    EXPECT_FALSE(heardAt(100)) << "a new level";

    // About 99 seconds are left here, enough for the bonus message instead of the time count,
    // which is what lets startBonusRound work on the next line.
    play.finishRound();
    play.act("startBonusRound");
    EXPECT_FALSE(heardAt(29)) << "a bonus round";

    play.restart();
    EXPECT_TRUE(heardAt(15));
    // Only about 14 seconds are left after the call above, so finishing the round goes straight to
    // the time count. The warning that was just heard must stop there, even with timeLeft put back
    // to 15.
    play.finishRound();
    EXPECT_FALSE(heardAt(15)) << "the time bonus";

    play.restart();
    // Half a second runs out within the second that is listened to, so the level is lost on the
    // way and the warning must not outlast it.
    EXPECT_FALSE(heardAt(0.5)) << "a loss";
}

TEST(Hints, AreCountedAndLightOneItem) {
    PlayFixture play({.items = entries("n", 0, 3), .variables = {{"hintsLeft", "1"}}});
    // With n0 found, n1 is the first item still to find and so the one that the hint lights. The
    // second showHint finds hintsLeft at 0: it must neither light n2 nor take the count below
    // zero.
    play.find("n0");
    play.act("showHint;showHint");
    play.app.advance(100);
    EXPECT_EQ(play.count("hintReveal"), 1);
    EXPECT_EQ(play.text("hintsLeft"), "0");
    EXPECT_FALSE(play.item("n1").filters().empty());
    EXPECT_TRUE(play.item("n2").filters().empty());
}

TEST(Hints, ByMeterNeedTenSecondsToRecharge) {
    // Either setting alone switches hints from a count to a meter: the attribute on the game
    // element, or the casualMode variable.
    const test::PlaySetup cases[] = {{.element = R"(hintMode="time")"},
                                     {.variables = {{"casualMode", "true"}}}};
    for (const auto& setup : cases) {
        PlayFixture play(setup);
        play.act("showHint");
        play.app.advance(9950);
        // Only 9.95 seconds after the first hint this request is ignored, and the count of reveals
        // stays at 1. Another second takes the meter past its ten.
        play.act("showHint");
        EXPECT_EQ(play.count("hintReveal"), 1);
        EXPECT_EQ(play.text("hintAvailable"), "false");

        play.app.advance(1000);
        EXPECT_EQ(play.text("hintAvailable"), "true");
        play.act("showHint");
        EXPECT_EQ(play.count("hintReveal"), 2);
        EXPECT_EQ(play.text("hintPower"), "0");
        // Hints by meter leave the counted ones alone, so hintsLeft keeps the 3 that the fixture
        // gives it.
        EXPECT_EQ(play.text("hintsLeft"), "3");
    }
}

TEST(TimeBonus, CountsTheTimeIntoPointsFrameByFrame) {
    const struct {
        double time;
        int frames;
        // Each second begun is worth 10 points: 7.3 seconds count as 8 and give 80, and 12 give
        // 120.
        double points;
    } cases[] = {{20, 8, 200}, {12, 4, 120}, {7.3, 4, 80}};
    PlayFixture play;
    for (const auto& [time, frames, points] : cases) {
        SCOPED_TRACE(time);
        play.restart();
        play.state.timeLeft = time;
        play.finishRound();
        // Clears the points earned by finding the items, so that the final score is the time bonus
        // alone. The ten misses that follow must change neither that score nor the number of
        // frames.
        play.state.score = 0;
        play.miss(10);
        // Stops one frame short, to pin the exact frame on which the display reaches zero. For 7.3
        // seconds it is still above zero after frame 3 and at "0:00" after frame 4, and the level
        // moves on 29 frames later, on frame 33.
        play.app.frames(frames - 1);
        EXPECT_NE(play.text("timeDisplay"), "0:00");
        play.app.frames(1);
        EXPECT_EQ(play.text("timeDisplay"), "0:00");
        play.app.frames(28);
        EXPECT_EQ(play.levelState(), LevelState::TimeToPoints);
        play.app.frames(1);
        EXPECT_EQ(play.levelState(), LevelState::EndWait);
        EXPECT_EQ(play.state.score.number(), points);
    }
}

TEST(LevelEnd, TellsTheHostWaitsAndLeadsToTheNextLevel) {
    PlayFixture play({.element = R"(width="400" height="600")", .level = R"(useBonus="false")"});
    play.act("nextLevel");
    EXPECT_THAT(play.recorded, ElementsAre("externalAPICall,checkLevelAds",
                                           "externalAPICall,awardAchievement,level0completed",
                                           "externalAPICall,awardAchievement,levelCompleted"));
    EXPECT_EQ(test::nodeNamed(play.controller(), "Time's Up!")->position(), (platform::Point{100, 275}));

    play.recorded.clear();
    // The wait lasts about two seconds. At 1950 ms neither an item nor the list may react to a
    // tap; 100 ms later the prompt is up.
    play.app.advance(1950);
    play.find(play.activeNames().at(0));
    play.tapList();
    EXPECT_THAT(play.recorded, IsEmpty());

    play.app.advance(100);
    EXPECT_TRUE(test::nodeNamed(play.app.stage(), "Tap to continue"));
    // A tap on an empty part of the scene is already enough to continue. The tap on the list then
    // meets the new level, so the sound and the scene change are recorded once, not twice.
    play.miss();
    play.tapList();
    EXPECT_THAT(play.recorded,
                ElementsAre("playSound,sounds/sceneAdvance.mp3", "setScene,1", "showMenu,interface_story"));
    EXPECT_EQ(play.text("highestLevel"), "1");

    // The next level carries no useBonus attribute, since the setup's level attributes go to level
    // 0 only.
    play.finishRound();
    EXPECT_EQ(play.levelState(), LevelState::BonusMessage) << "only the first level was without a bonus";
}

TEST(LevelEnd, TellsTheHostFirstWithTheLevelAlreadyEnded) {
    PlayFixture play({.variables = {{"colorMode", "true"}}});
    std::vector<std::string> heard;
    platform::Connections host;
    // Takes a snapshot inside every host call, then asks for the next level again from there. The
    // state has to be EndWait before the first call, or the nested request would end the level a
    // second time and add entries to the list. The text and the colouring come after the last
    // call.
    host += play.actions.registerAction("externalAPICall", {1, 2}, [&](const auto& call) {
        heard.push_back(fmt::format(
            "{} ended:{} text:{} coloured:{}", call.back(), play.levelState() == LevelState::EndWait,
            test::nodeNamed(play.controller(), "Time's Up!") != nullptr, play.item("n0").isColored()));
        play.act("nextLevel");
    });
    play.act("nextLevel");
    EXPECT_THAT(heard, ElementsAre("checkLevelAds ended:true text:false coloured:false",
                                   "level0completed ended:true text:false coloured:false",
                                   "levelCompleted ended:true text:false coloured:false"));
    EXPECT_TRUE(test::nodeNamed(play.controller(), "Time's Up!"));
    EXPECT_TRUE(play.item("n0").isColored());
    play.app.advance(2050);
    EXPECT_EQ(play.levelState(), LevelState::TapToContinue);
}

// The level is replaced while its own ending is still calling the host. The rest of that ending
// must be dropped on return; otherwise its text, its colouring or its prompt after two seconds
// would turn up in the new level.
TEST(LevelEnd, AHostThatStartsTheLevelAgainInItsAnswerGetsAFreshLevel) {
    PlayFixture play({.variables = {{"colorMode", "true"}}});
    platform::Connections host;
    host += play.actions.registerAction("externalAPICall", {1, 2}, [&](const auto& call) {
        if (call[0] == "checkLevelAds") {
            play.restart();
        }
    });
    play.act("nextLevel");
    EXPECT_EQ(play.levelState(), LevelState::MainRound);
    EXPECT_FALSE(test::nodeNamed(play.controller(), "Time's Up!"));
    EXPECT_FALSE(play.item("n0").isColored());
    play.app.advance(2050);
    EXPECT_FALSE(test::nodeNamed(play.app.stage(), "Tap to continue"));
    EXPECT_TRUE(play.controller().clock().running());
    EXPECT_EQ(play.count("checkLevelAds"), 1);
}

TEST(LevelEnd, ACompletionActionTakesThePlaceOfTheNextLevel) {
    PlayFixture play({.element = R"(mode="groupFind")", .level = R"(onCompleteAction="note,done")"});
    ASSERT_TRUE(play.finishLevel());
    play.recorded.clear();
    // All items are found, so the list is empty, and a tap on it must still continue. The action
    // replaces setScene, which is why currentLevel stays at 0, and the later miss must not run it
    // again.
    play.tapList();
    EXPECT_THAT(play.recorded, ElementsAre("playSound,sounds/sceneAdvance.mp3", "note,done"))
        << "an empty list takes the tap too";
    play.miss();
    EXPECT_EQ(play.count("note"), 1);
    EXPECT_EQ(play.text("currentLevel"), "0");
}

TEST(LevelEnd, TheLastLevelWinsTheGameAndUnlocksTheNextMode) {
    const std::pair<std::string, std::string> locks[] = {{"interface_story", "pictureModeLocked"},
                                                         {"interface_picture", "silhouetteModeLocked"},
                                                         {"interface_shape", "wordModeLocked"}};
    for (const auto& [mode, opened] : locks) {
        // The fixture has two levels, 0 and 1, so starting at 1 makes this the last one. All three
        // locks begin closed, so an extra one opened would show.
        PlayFixture play({.variables = {{"currentLevel", "1"},
                                        {"pictureModeLocked", "true"},
                                        {"silhouetteModeLocked", "true"},
                                        {"wordModeLocked", "true"}}});
        play.act("showMenu," + mode);
        ASSERT_TRUE(play.finishLevel());
        play.recorded.clear();
        play.tapList();
        EXPECT_THAT(play.recorded, ElementsAre("playSound,sounds/sceneAdvance.mp3",
                                               "externalAPICall,naturalWin", "showMenu,won"));
        EXPECT_EQ(play.text("gameInProgress"), "false");

        // Reads the saved game back, which proves that the unlocking was stored and not just set
        // in memory. For interface_story only pictureModeLocked may then be "false".
        play.state.loadPreviousGame();
        for (const auto& [other, lock] : locks) {
            EXPECT_EQ(play.text(lock), lock == opened ? "false" : "true") << mode;
        }
    }
}

TEST(LevelEnd, TheCheatKeyNeedsCheatsAndTheScreen) {
    PlayFixture play;
    // The steps build on each other: cheatsOn stays set after the second call, so the third
    // differs from it only in having the play back on the screen.
    const auto endsAfter = [&](std::string_view action) {
        play.act(action);
        play.app.stage().input().pressKey(platform::Key{'N'});
        return play.levelState() == LevelState::EndWait;
    };
    EXPECT_FALSE(endsAfter(""));
    EXPECT_FALSE(endsAfter("setVar,cheatsOn,true;showMenu,root"));
    EXPECT_TRUE(endsAfter("showMenu,interface_story"));
}

/// Brings a fresh level into each state that follows the main round, and calls `check` there.
void inEachLaterState(const std::function<void(PlayFixture&)>& check) {
    // Pairs each state with the shortest way there. Every way starts from its own fresh fixture at
    // level 0 with 180 seconds, and the state is asserted before the check runs, so a way that no
    // longer leads there fails at once.
    const std::pair<LevelState, void (*)(PlayFixture&)> ways[] = {
        {LevelState::BonusMessage, [](PlayFixture& play) { play.finishRound(); }},
        {LevelState::TimeToPoints,
         [](PlayFixture& play) {
             // With 20 seconds left the finished round goes to the time count; with nearly the
             // full time, as in the entry above, it goes to the bonus message.
             play.state.timeLeft = 20;
             play.finishRound();
         }},
        {LevelState::EndWait, [](PlayFixture& play) { play.act("nextLevel"); }},
        {LevelState::TapToContinue, [](PlayFixture& play) { play.finishLevel(); }},
        {LevelState::Continued,
         [](PlayFixture& play) {
             play.finishLevel();
             // Level 0 has a completion action here, and "note" starts no new level, so the state
             // stays at Continued instead of moving on to a new main round.
             play.tapList();
         }},
        {LevelState::Lost,
         [](PlayFixture& play) {
             play.state.timeLeft = 0.05;
             play.app.advance(200);
         }},
        {LevelState::Won,
         [](PlayFixture& play) {
             // The completion action belongs to level 0 only. Level 1 is the last and has none, so
             // the tap wins the game.
             play.act("setScene,1");
             play.finishLevel();
             play.tapList();
         }},
    };
    for (const auto& [state, reach] : ways) {
        SCOPED_TRACE(static_cast<int>(state));
        PlayFixture play({.level = R"(onCompleteAction="note")"});
        reach(play);
        ASSERT_EQ(play.levelState(), state);
        // The menus of a won or lost game could show the play as well, and its actions must still do nothing.
        play.app.stage().addChild(play.controller().shared_from_this());
        check(play);
    }
}

TEST(LevelStates, OutsideARoundNothingRestartsTheClockAndALevelEndsOnce) {
    inEachLaterState([](PlayFixture& play) {
        play.act("gameLevelPauseGame;gameLevelResumeGame;startGameTimer");
        EXPECT_FALSE(play.controller().clock().running());
        play.act("nextLevel;nextLevel");
        play.app.advance(5000);
        // The count covers the whole life of the fixture, including an ending on the way to this
        // state. A level that had ended already must not end again, one that had not ends once,
        // and a lost level never makes this host call.
        EXPECT_EQ(play.count("checkLevelAds"), play.levelState() == LevelState::Lost ? 0 : 1);
        EXPECT_EQ(play.text("showBonusRoundMessage"), "false");
    });
}

TEST(LevelStates, ALevelStartCancelsAllThatTheLastOneLeft) {
    inEachLaterState([](PlayFixture& play) {
        // A weak pointer does not keep the item alive, so it shows whether an animation, a timer
        // or a callback of the old level still holds it after the restart.
        const std::weak_ptr<platform::Node> oldItem = play.item("n0").shared_from_this();
        // The way to Won leaves level 1 current; setting 0 gives all states the same level to
        // start from.
        play.act("setVar,currentLevel,0");
        play.restart();
        play.recorded.clear();
        play.state.score = 0;
        EXPECT_THAT(play.floatingTexts(), IsEmpty());
        EXPECT_TRUE(oldItem.expired());

        // Three seconds are longer than the wait at a level's end, so a leftover timer from the
        // old level would have fired by now. The clock must have lost exactly 3 from 180, which a
        // second clock still running would spoil.
        play.app.advance(3050);
        EXPECT_EQ(play.text("timeLeft"), "177");
        EXPECT_EQ(play.text("showBonusRoundMessage"), "false");
        EXPECT_FALSE(test::nodeNamed(play.app.stage(), "Tap to continue"));
        play.find(play.activeNames().at(0));
        EXPECT_THAT(play.recorded, ElementsAre("playSound,sounds/foundObject1.mp3"));
        EXPECT_EQ(play.text("score"), "50");
    });
}

TEST(LevelStates, EveryEntryPointDoesWhatTheStateAllows) {
    using Check = std::function<void(PlayFixture&, const LevelRules&)>;
    const std::pair<const char*, Check> checks[] = {
        {"taps",
         [](PlayFixture& play, const LevelRules& rules) {
             const double time = play.state.timeLeft;
             // Notes are compared by difference, because the way to Continued has already run the
             // action once. In TapToContinue the first of the six taps runs it and the other five
             // must add nothing.
             const int notes = play.count("note");
             // Wherever the play is shown, on an empty part of the scene.
             const platform::Point empty = play.controller().localToGlobal({300, 780});
             for (int miss = 0; miss < 6; ++miss) {
                 play.app.tap(empty.x, empty.y);
             }
             EXPECT_EQ(play.state.timeLeft < time, rules.taps == TapUse::Scored)
                 << "the sixth miss costs time";
             EXPECT_EQ(play.count("note") - notes, rules.taps == TapUse::Continues ? 1 : 0);
         }},
        {"clock",
         [](PlayFixture& play, const LevelRules& rules) {
             play.act("gameLevelResumeGame");
             EXPECT_EQ(play.controller().clock().running(), rules.clock);
         }},
        {"time up",
         [](PlayFixture& play, const LevelRules& rules) {
             const LevelState before = play.levelState();
             play.state.timeLeft = 0;
             // formatTime also acts on a time that is used up, so calling it directly brings on
             // the time-up case without running the clock.
             play.controller().formatTime();
             EXPECT_EQ(play.levelState(), rules.timeUp == TimeUp::LosesTheLevel ? LevelState::Lost
                                          : rules.timeUp == TimeUp::CountsIntoPoints
                                              ? LevelState::TimeToPoints
                                              : before);
         }},
        {"next level",
         [](PlayFixture& play, const LevelRules& rules) {
             const int ends = play.count("checkLevelAds");
             play.act("nextLevel");
             EXPECT_EQ(play.count("checkLevelAds") - ends, rules.nextLevel ? 1 : 0);
         }},
        {"bonus round",
         [](PlayFixture& play, const LevelRules& rules) {
             EXPECT_EQ(play.text("showBonusRoundMessage") == "true", rules.bonusRoundStart);
             const LevelState before = play.levelState();
             play.act("startBonusRound");
             EXPECT_EQ(play.levelState(), rules.bonusRoundStart ? LevelState::BonusRound : before);
         }},
        {"end of the wait",
         [](PlayFixture& play, const LevelRules& rules) {
             const LevelState before = play.levelState();
             // Calls the end of the wait directly, as a late timer would. In a state that is not
             // waiting it must change nothing.
             play.controller().allowNextLevel();
             EXPECT_EQ(play.levelState(), rules.endOfWait ? LevelState::TapToContinue : before);
         }},
    };
    for (const auto& [what, check] : checks) {
        SCOPED_TRACE(what);
        // The rules are fetched before the check acts, so they are those of the state reached,
        // even where the check itself changes the state.
        const auto checkHere = [&check](PlayFixture& play) { check(play, play.controller().rules()); };
        {
            PlayFixture play({.level = R"(onCompleteAction="note")"});
            checkHere(play);
        }
        {
            PlayFixture play({.level = R"(onCompleteAction="note")"});
            play.finishRound();
            play.act("startBonusRound");
            ASSERT_EQ(play.levelState(), LevelState::BonusRound);
            checkHere(play);
        }
        inEachLaterState(checkHere);
    }
}

// Makes one move, chosen by a single draw. The bounds are cumulative: a draw of 0.56 pinches and
// one of 0.7 lets time pass. With no active item, draws below 0.4 fall through to the random tap.
// Entries listed twice are twice as likely; nextLevel, one of five rare actions in the top 5
// percent, comes up in about 1 percent of moves.
void moveAtRandom(PlayFixture& play, platform::Random& random) {
    static constexpr const char* ACTIONS[] = {
        "showHint",       "gameLevelPauseGame", "gameLevelResumeGame", "gameLevelResumeGame",
        "startGameTimer", "startBonusRound",    "startBonusRound",     "gameLevelEndGame",
    };
    static constexpr const char* RARE_ACTIONS[] = {"nextLevel", "showMenu,root", "setScene,0", "setScene,0",
                                                   "setVar,timeLeft,3"};
    const double draw = random.next();
    platform::InputRouter& input = play.app.stage().input();
    if (draw < 0.4 && !play.activeNames().empty()) {
        play.find(play.activeNames().back());
    } else if (draw < 0.55) {
        play.app.tap(random.between(0, 600), random.between(0, 1024));
    } else if (draw < 0.58) {
        input.pinch(random.between(0.5, 2));
    } else if (draw < 0.6) {
        input.pan(random.between(-400, 400), random.between(-400, 400));
    } else if (draw < 0.77) {
        play.app.advance(random.between(0, 1500));
    } else if (draw < 0.95) {
        play.act(ACTIONS[random.index(std::size(ACTIONS))]);
    } else {
        play.act(RARE_ACTIONS[random.index(std::size(RARE_ACTIONS))]);
    }
}

class RandomPlay : public testing::TestWithParam<const char*> {};

TEST_P(RandomPlay, EveryLevelEndsOnceAndCanBeFinished) {
    PlayFixture play({.element = GetParam(),
                      .items = entries("n", 0, 6, R"(type="normal" group="one")") +
                               entries("f", 6, 5, R"(type="feature" group="two")") +
                               entries("a", 11, 1, R"(type="always")") +
                               entries("g", 12, 1, R"(type="ghost")") +
                               test::entry("m", 13, R"(type="normal" multiLocation="true" original="blue")") +
                               test::entry("m", 14),
                      .variables = {{"itemsToFindPerLevel", "4"}, {"useZoom", "true"}}});
    // Counts the endings of the current level: a loss by its menu, any other ending by its first
    // host call. Each setScene sets it back to zero.
    int ends = 0;
    platform::Connections watchers;
    watchers += play.actions.registerAction("setScene", [&](const std::string&) { ends = 0; });
    watchers += play.actions.registerAction("showMenu", [&](const std::string& id) { ends += id == "lose"; });
    watchers += play.actions.registerAction("externalAPICall", {1, 2},
                                            [&](const auto& call) { ends += call[0] == "checkLevelAds"; });

    // The fixed seed makes a failure repeatable. Adding an action or changing a bound shifts every
    // later draw, and with it the whole run.
    platform::Random random(7);
    for (int game = 0; game < 25; ++game) {
        for (const char* flag : {"casualMode", "challengeMode", "colorMode", "scrambleMode", "useHideMode",
                                 "disableSceneBuildAnimation"}) {
            play.state.set(flag, random.next() < 0.3 ? "true" : "false");
        }
        static constexpr const char* HIDE_MODES[] = {"easy", "normal", "hard"};
        play.state.set("hideMode", HIDE_MODES[random.index(std::size(HIDE_MODES))]);
        play.act("setScene,0");
        for (std::size_t moves = random.index(80); moves > 0; --moves) {
            moveAtRandom(play, random);
            const LevelState state = play.levelState();
            const bool inRound = state == LevelState::MainRound || state == LevelState::BonusRound;
            // This relies on the order of LevelState: EndWait and the values after it are the
            // states of a level that has ended, whether by completion or by loss.
            ASSERT_EQ(ends, state >= LevelState::EndWait ? 1 : 0);
            ASSERT_TRUE(inRound || !play.controller().clock().running());
            // Finding the last item must leave the round at once, so no round may be seen with
            // nothing left to find. The next line keeps enough items active for the level to be
            // finished at all.
            ASSERT_TRUE(!inRound || play.state.itemsLeft >= 1);
            ASSERT_GE(static_cast<double>(play.activeNames().size()), play.state.itemsLeft.number());
        }
        // Moves such as showMenu,root or a loss take the play off the stage, where no tap can
        // reach it, so only a visible level is played to its end.
        if (play.controller().stage()) {
            // Unzoomed, every item can be seen, and tapped.
            play.app.stage().input().movePointer({300, 400});
            play.app.stage().input().pinch(0.1);
            ASSERT_TRUE(play.finishLevel());
            ASSERT_EQ(ends, 1);
        }
    }
}

// Each value is put as attributes into the game element and runs as a test of its own. In the last
// one the clock stands still until a move happens to draw startGameTimer.
INSTANTIATE_TEST_SUITE_P(Modes, RandomPlay,
                         testing::Values("", R"(mode="train")", R"(mode="findAll")", R"(mode="groupFind")",
                                         R"(useTimer="false" hintMode="time")",
                                         R"(timeBonusOnly="true" startTime="false")"));

} // namespace
} // namespace game
