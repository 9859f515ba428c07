/*
 * Drives a whole started game through action strings and checks what its flow does: moving between
 * levels, loading scene packs, saving and continuing, pausing, ending and toggling options. Most
 * checks compare the menu that run() returns, variables printed through show(), or the order in
 * which recorded actions arrived. doAction() shows the state before any loading has had time to
 * finish, while run() also lets the game go on, so the choice between them is part of what a test
 * states. Tests that expect an error empty the log or search it for the report.
 */
#include "game/StartedGame.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game at its title screen, whose mode is the menu "play".
class GameFlow : public testing::Test {
protected:
    // Every test starts from a launched game, so a test that calls launch() is already at its
    // second run.
    GameFlow() { launch(); }

    /// Starts the game afresh on the same storage, and runs it up to its title screen if it may.
    void launch(const std::string& options = test::GameSetup().options) {
        // The handlers belong to the action manager of the old game and are dropped while that
        // still exists; emplace then destroys the old game before it builds the new one.
        recorders_.clear();
        game_.emplace(test::GameSetup{.options = options,
                                      .variables = {{"currentMode", "play"}, {"wordModeLocked", "true"}},
                                      .app = {.storageFolder = storage_.folder()}});
        game_->run();
    }

    // Notes calls as "name" or "name,argument", beside the game's own handlers, which still run.
    // The arity of 0 to 1 means that just one argument can be noted. launch() drops these
    // handlers, so record again after it.
    void record(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            recorders_ +=
                game_->services.actions.registerAction(name, {0, 1}, [this, name](const auto& given) {
                    recorded_.push_back(given.empty() ? name : name + "," + given[0]);
                });
        }
    }

    // Declared first, so it outlives the game and is kept across launch(); this is how a later run
    // finds what an earlier one saved.
    test::TempDir storage_;
    std::optional<test::StartedGame> game_;
    std::vector<std::string> recorded_;
    // Declared last and so destroyed first, before the list that the handlers write to and the
    // game they listen to.
    platform::Connections recorders_;
};

TEST_F(GameFlow, StepsFromLevelToLevelAndLoadsEachPackOnce) {
    // With doAction the pack of level 0 is still on its way: the old menu stays up and
    // loadingNextLevel is true, though the new game's values already stand.
    game_->services.actions.doAction("newGame;setScene,0");
    EXPECT_EQ(
        game_->show(
            "{currentMenuName} {loadingNextLevel} {hintsLeft} {timeLeft} {gameInProgress} {previousMode}"),
        "root true 6 180 true play");
    EXPECT_EQ(game_->run(), "play");
    EXPECT_TRUE(game_->services.assets.holds("a"));
    EXPECT_FALSE(game_->services.assets.holds("b"));

    // "entered" changes as soon as the level is asked for, while the menu waits for the pack.
    game_->services.actions.doAction("showMenu,root;setScene,1");
    EXPECT_EQ(game_->show("{entered} {currentMenuName}"), "1 root");
    EXPECT_EQ(game_->run(), "play");

    // A pack that is in is not read again, and its scene is shown at once.
    game_->app.installation().remove("test/a.pak");
    game_->services.actions.doAction("showMenu,root;setScene,2");
    EXPECT_EQ(game_->show("{currentMenuName} {loadingNextLevel}"), "play false");
    // Going back to level 0 lowers currentLevel and leaves both highest marks at 2.
    game_->run("setScene,0");
    EXPECT_EQ(game_->show("{currentLevel} {highestLevel} {highestSceneReached}"), "0 2 2");

    // The levels are numbered 0 to 2, so 3 is the number just past the last one: showSceneNum then
    // leads to "won" and leaves highestLevel at 2.
    EXPECT_EQ(game_->run("showSceneNum,3,play"), "won");
    EXPECT_EQ(game_->show("{currentLevel} {highestLevel} {gameInProgress}"), "3 2 true");
    EXPECT_EQ(game_->app.errorLog, "");
}

// The state is read from inside the handler of "playSound", since after the run gameInProgress is
// true whatever the order was. Score, combo and hints must have been reset by then.
TEST_F(GameFlow, ANewGameIsInProgressOnlyAfterItsStartSound) {
    game_->run("setVar,gameInProgress,false;setVar,score,70;setVar,comboPower,3");
    std::string heard;
    recorders_ += game_->services.actions.registerAction("playSound", [this, &heard](const std::string&) {
        heard = game_->show("{gameInProgress} {score} {comboPower} {hintsLeft}");
    });
    game_->run("newGame");
    EXPECT_EQ(heard, "false 0 0 6");
    EXPECT_TRUE(game_->state.gameInProgress.isTrue());
}

TEST_F(GameFlow, ALevelThatDoesNotExistIsReportedAndChangesNothing) {
    // Gives continueGame a level that does not exist, so that it fails like the other actions in
    // the list.
    game_->state.savedLevel = -4;
    for (const char* action :
         {"setScene,3", "setScene,first", "showSceneNum,-1,play", "showSceneNum,0.5,play", "continueGame"}) {
        // An unchanged revision shows that the action was refused before it wrote to the state.
        const auto revision = game_->state.revision();
        game_->run(action);
        EXPECT_EQ(game_->state.revision(), revision) << action;
        // Emptying the log each time makes every action produce a report of its own.
        EXPECT_THAT(std::exchange(game_->app.errorLog, ""), HasSubstr("No level has the number")) << action;
    }
}

TEST_F(GameFlow, OnlyTheSceneAskedForLastIsShownAndOnlyOnceItsPackIsIn) {
    record({"showMenu"});
    // Three requests come in before any pack can arrive. The menus "root" and "won" must never
    // show, yet pack b is still loaded although its request was overtaken.
    game_->services.actions.doAction("showScene,a,root;showScene,b,won;showScene,a,play");
    EXPECT_THAT(recorded_, testing::IsEmpty());
    game_->run();
    EXPECT_THAT(recorded_, ElementsAre("showMenu,play"));
    EXPECT_TRUE(game_->services.assets.holds("a") && game_->services.assets.holds("b"));
}

TEST_F(GameFlow, AScenePackThatFailsLeavesTheScreenAndIsTriedAgain) {
    game_->app.installation().rename("test/a.pak", "aside");
    EXPECT_EQ(game_->run("setScene,0"), "root");
    // Were the flag left set after a failure, the game would go on claiming that a level is
    // loading.
    EXPECT_TRUE(game_->state.loadingNextLevel.isFalse());
    EXPECT_THAT(game_->app.errorLog, HasSubstr("a.pak"));

    game_->app.installation().rename("aside", "test/a.pak");
    EXPECT_EQ(game_->run("setScene,0"), "play");
}

TEST_F(GameFlow, AWayIntoASceneLetsGoOfWhatItDecodedWhenItEndsOrIsGivenUp) {
    // Pictures that are decoded one in each frame, and one that is damaged.
    for (const char* scene : {"a", "b"}) {
        test::ModuleBuilder pack;
        for (int index = 0; index < 4; ++index) {
            pack.asset(fmt::format("{}{}", scene, index), test::pngOf(400, 400, {0x336699}));
        }
        // The signature and header chunk of a PNG take 33 bytes, so 50 bytes keep the picture's
        // size and break off in what follows.
        pack.asset("cut.png", test::pngOf(40, 40, {}).substr(0, 50));
        game_->app.installation().write(fmt::format("test/{}.pak", scene), pack.bytes());
    }
    const AssetStore& assets = game_->services.assets;
    const long long before = assets.decodedPixels();

    EXPECT_EQ(game_->run("setScene,0"), "play");
    EXPECT_EQ(assets.decodedPixels(), before) << "nothing on the screen holds them";
    const std::string log = std::exchange(game_->app.errorLog, "");
    EXPECT_THAT(log, HasSubstr("cut.png"));
    // One line in the log means that the damaged picture is reported once and the four whole ones
    // not at all.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

    game_->services.actions.doAction("showMenu,root;setScene,1");
    // Steps on until the first picture of pack b is decoded, so that the next request interrupts
    // the work midway. The limit of 60 frames keeps a failure from looping forever.
    for (int frame = 0; frame < 60 && assets.decodedPixels() == before; ++frame) {
        game_->app.frames();
    }
    EXPECT_GT(assets.decodedPixels(), before);
    // Recording starts here, after "showMenu,root", so a menu shown by the abandoned way into b
    // would appear in the list.
    record({"showMenu"});
    game_->services.actions.doAction("showScene,a,won");
    game_->app.frames();
    EXPECT_EQ(assets.decodedPixels(), before) << "the way into b is given up";
    EXPECT_EQ(game_->run(), "won");
    EXPECT_THAT(recorded_, ElementsAre("showMenu,won"));
}

// encodedPixels counts what is still to be decoded: 9 for this picture of 3 by 3, and 0 once it is
// decoded. The button has another action before its showMenu, so the look ahead has to search the
// whole action string. Returning to the title brings the 9 back, because the decoded picture is
// let go.
TEST(GameFlowAhead, DecodesThePicturesOfTheMenusThatTheMenuShownLeadsToUntilAnotherIsShown) {
    constexpr const char* PICTURE = "images/menu/choice1.jpg";
    test::StartedGame game(
        {.body = fmt::format(
             R"(<menu id="hub"><item type="button" medium="text" action="stopSounds;showMenu,gallery"/></menu>
                                   <menu id="gallery"><item type="static" medium="bitmap" id="{}"/></menu>)",
             PICTURE)});
    game.run();
    const AssetStore& assets = game.services.assets;
    EXPECT_EQ(assets.encodedPixels(PICTURE), 9) << "the title leads to no gallery";
    game.run("showMenu,hub");
    EXPECT_EQ(assets.encodedPixels(PICTURE), 0);
    game.run("showMenu,root");
    EXPECT_EQ(assets.encodedPixels(PICTURE), 9);
    EXPECT_EQ(game.app.errorLog, "");
}

// Saving before the player has continued must not replace the stored game with start values. That
// is tried at the preloader and at the title screen, and the last launch still finds level 1, two
// hints and the unlocked word mode. "entered" stays null, so continuing does not count as entering
// the level.
TEST_F(GameFlow, ContinuesWhereAnEarlierRunLeftOff) {
    EXPECT_EQ(game_->run("continueGame"), "play");
    EXPECT_EQ(game_->show("{currentLevel} {hintsLeft}"), "0 6") << "nothing was saved, so it is a new game";
    game_->run("setScene,1;setVar,hintsLeft,2;setVar,wordModeLocked,false");
    game_->state.saveProgress();

    // The window loses the focus at the preloader, and in the next run at the title screen.
    launch("");
    EXPECT_TRUE(game_->state.wordModeLocked.isTrue()) << "the start value, for now";
    game_->state.saveProgress();
    launch();
    game_->state.saveProgress();

    launch();
    EXPECT_EQ(game_->run("continueGame"), "play");
    EXPECT_EQ(
        game_->show("{currentLevel} {displayPageNumber} {hintsLeft} {score} {wordModeLocked} {entered}"),
        "1 2 2 0 false null");
}

TEST_F(GameFlow, EndsTheGameInOrderEvenWhenTheSaveFails) {
    game_->run("newGame;setVar,onEndGameAction,farewell");
    record({"farewell", "showMenu", "gameLevelEndGame"});
    recorders_ +=
        game_->state.saving.connect([this](const std::string&) { recorded_.emplace_back("saving"); });
    {
        // The disk is full just for the block around endGame, which is where the save is tried.
        const test::FullDisk full;
        game_->run("endGame");
    }
    // The last entry shows that the failed save does not cut the sequence short.
    EXPECT_THAT(recorded_, ElementsAre("farewell", "showMenu,won", "saving", "gameLevelEndGame"));
    EXPECT_TRUE(game_->state.gameInProgress.isFalse());
    EXPECT_THAT(game_->app.errorLog, HasSubstr("could not be saved"));
}

TEST_F(GameFlow, RunsThePauseActionsOnlyWhileAGameIsInProgress) {
    game_->run("setVar,onPauseAction,paused;setVar,onResumeAction,resumed");
    record({"paused", "resumed", "gameLevelPauseGame", "gameLevelResumeGame"});
    // No game is in progress yet: gamePaused is set and gameLevelPauseGame is called, but
    // onPauseAction is not run. The second pause, after newGame, runs both.
    game_->run("pauseGame");
    EXPECT_TRUE(game_->state.gamePaused.isTrue());
    game_->run("newGame;pauseGame;resumeGameButton");
    EXPECT_TRUE(game_->state.gamePaused.isFalse());
    EXPECT_THAT(recorded_, ElementsAre("gameLevelPauseGame", "gameLevelPauseGame", "paused",
                                       "gameLevelResumeGame", "resumed"));
}

TEST_F(GameFlow, TogglesItsOptions) {
    // "maybe" counts as not true, so toggling it gives true. The closing resumeMusic must not
    // bring back music that the player has turned off, which the silence below confirms.
    game_->run(
        "setVar,casualMode,maybe;toggleCasualMode;toggleSounds;toggleFullScreen;toggleMusic;resumeMusic");
    EXPECT_EQ(game_->show("{casualMode} {soundsOn} {fullScreenMode} {musicOn}"), "true false true false");
    EXPECT_TRUE(game_->app.stage().fullScreen());
    EXPECT_LT(game_->app.peak(300), 0.001);

    game_->run("toggleCasualMode;toggleSounds;toggleMusic");
    // Set on the stage and not through an action, so the variable has to follow the stage.
    game_->app.stage().setFullScreen(false);
    EXPECT_EQ(game_->show("{casualMode} {soundsOn} {fullScreenMode} {musicOn}"), "false true false true");
    EXPECT_GT(game_->app.peak(1000), 0.1);
}

} // namespace
} // namespace game
