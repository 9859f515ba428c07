/*
 * Drives the host through its life: activation and deactivation, the back key, tracking, quitting
 * and the desktop console. `Playing` starts a host and discards the notices of the start, so a
 * test sees just what its own steps cause. Time moves when a test calls `advance`, which lets the
 * delay before resuming be checked exactly.
 */
#include "host/HostFixture.h"

namespace host {
namespace {

using namespace testing;
using test::HostFixture;

/// A host whose game is running and has heard nothing yet.
struct Playing : HostFixture {
    explicit Playing(test::AppSetup setup = {}) : HostFixture(std::move(setup)) {
        start();
        // The result is dropped on purpose: the call clears the notices that the start has left.
        heard();
    }

    /// The notices since the last call.
    std::vector<std::string> heard() { return std::exchange(game()->notices, {}); }
    void setActive(bool active) { app.windows().setActive(active); }
};

TEST(AppController, PausesAtOnceAndResumesAQuarterSecondLater) {
    Playing host;
    host.setActive(false);
    EXPECT_THAT(host.heard(), ElementsAre("qmwGamePausing"));
    host.setActive(true);
    // The resume is due after 250 ms: at 230 nothing has come, at 230 + 40 = 270 it has.
    host.app.advance(230);
    EXPECT_THAT(host.heard(), IsEmpty());
    host.app.advance(40);
    EXPECT_THAT(host.heard(), ElementsAre("qmwGameResumed"));
}

TEST(AppController, NeverResumesAGameInTheBackground) {
    Playing host;
    host.setActive(false);
    host.setActive(true);
    host.app.advance(100);
    // The second deactivation falls into the waiting time, 100 ms after activation, and must
    // cancel the pending resume. A full second later there is still none.
    host.setActive(false);
    host.app.advance(1000);
    EXPECT_THAT(host.heard(), ElementsAre("qmwGamePausing", "qmwGamePausing"));
}

TEST(AppController, TapToResumeWaitsForTheTap) {
    Playing host({.settings = {{"tap", "true"}}});
    // Two rounds, to show that coming back again does not stack a second prompt.
    for (int time = 0; time < 2; ++time) {
        host.setActive(false);
        host.setActive(true);
        host.app.advance(1000);
    }
    EXPECT_THAT(host.texts(), ElementsAre("Tap to resume"));
    EXPECT_THAT(host.heard(), ElementsAre("qmwGamePausing", "qmwGamePausing"));

    // The tap lands far from the text, so any spot near the edge will do as well.
    host.app.tap(590, 1000);
    EXPECT_THAT(host.texts(), IsEmpty());
    EXPECT_THAT(host.heard(), ElementsAre("qmwGameResumed"));

    // On a forced stage the `tap` setting has no effect, and the game resumes after the usual
    // delay.
    Playing forced({.settings = {{"tap", "true"}, {"stg", "noScaleForced"}}});
    forced.setActive(false);
    forced.setActive(true);
    forced.app.advance(300);
    EXPECT_THAT(forced.heard(), ElementsAre("qmwGamePausing", "qmwGameResumed"));
}

TEST(AppController, TurnsTheStageBackOnActivation) {
    HostFixture host;
    auto& stage = host.app.stage();
    stage.setSupportsOrientationChange(true);
    // Set before the start and changed while in the background, so activation has something to
    // restore.
    stage.setOrientation(platform::Orientation::RotatedLeft);
    host.start();
    host.app.windows().setActive(false);
    stage.setOrientation(platform::Orientation::UpsideDown);
    host.app.windows().setActive(true);
    EXPECT_EQ(stage.orientation(), platform::Orientation::RotatedLeft);
}

TEST(AppController, TheBackKeyGoesToMoreGamesThenTheGameThenThePlatform) {
    Playing host({.settings = {{"ctx", "ark"}}});
    host.game()->fields["gameHandlesBackButton"] = true;
    host.game()->send("qmRequestShowMoreGames");
    // The second request finds the screen already open and causes no further notice.
    host.game()->send("qmRequestShowMoreGames");
    // The result is true when the key is left to the platform and false when the host has used it
    // up.
    EXPECT_TRUE(host.app.stage().input().pressKey(platform::Key::Enter));
    EXPECT_FALSE(host.pressBack());
    EXPECT_FALSE(host.find("moreGames"));
    EXPECT_THAT(host.heard(), ElementsAre("qmwMoreGamesShowing", "qmwMoreGamesDismissed"));

    // With the screen gone the same key now reaches the game, as long as its field says that it
    // handles it.
    EXPECT_FALSE(host.pressBack());
    EXPECT_THAT(host.heard(), ElementsAre("qmUserPressedBackButton"));

    host.game()->fields["gameHandlesBackButton"] = false;
    // Nobody claims the key, so the platform gets it. The host returns the idle mode to normal but
    // does not exit by itself.
    EXPECT_TRUE(host.pressBack());
    EXPECT_THAT(host.heard(), IsEmpty());
    EXPECT_EQ(host.app.windows().idleMode(), platform::IdleMode::Normal);
    EXPECT_FALSE(host.app.system().exited());
}

TEST(AppController, HualeTakesOverMoreGamesAndTheBackKeyWhereItWorks) {
    Playing host({.settings = {{"ctx", "ark"}, {"hua", ""}}, .extensions = {{"sdk.huale", ""}}});
    host.game()->fields["gameHandlesBackButton"] = true;
    host.game()->send("qmRequestShowMoreGames");
    host.pressBack();
    // Although the game says it handles the back key, it hears nothing: both requests go to the
    // extension.
    EXPECT_THAT(host.app.callsOf("sdk.huale"), ElementsAre("showMoreGames()", "quit()"));
    EXPECT_THAT(host.heard(), IsEmpty());

    // The setting alone is not enough. Without the extension the host shows its own screen.
    Playing without({.settings = {{"ctx", "ark"}, {"hua", ""}}});
    without.game()->send("qmRequestShowMoreGames");
    EXPECT_THAT(without.heard(), ElementsAre("qmwMoreGamesShowing"));
}

TEST(AppController, TracksItsViewsAndEndsTheSession) {
    // Builds the logged form of a call, for example `trackView("UA","GameQuit")`.
    const auto view = [](const char* name) { return std::string(R"(trackView("UA",")") + name + "\")"; };
    Playing both({.settings = {{"ana", "UA"}, {"flr", "key"}},
                  .extensions = {{"sdk.analytics", ""}, {"sdk.flurry", ""}}});
    both.setActive(false);
    // Called directly, which avoids waiting for the delay after activation.
    both.controller().resumeGame();
    both.controller().quitApp();
    EXPECT_THAT(both.app.callsOf("sdk.analytics"),
                ElementsAre("isSupported()", view("GameLaunch"), view("GameDeactivate"),
                            view("GameReactivate"), view("GameQuit")));
    EXPECT_THAT(both.app.callsOf("sdk.flurry"), ElementsAre(R"(startSession("key"))", "endSession()"));

    // With no Flurry configured, quitting tracks no `GameQuit` view.
    Playing viewsOnly({.settings = {{"ana", "UA"}}, .extensions = {{"sdk.analytics", ""}}});
    viewsOnly.controller().quitApp();
    EXPECT_THAT(viewsOnly.app.callsOf("sdk.analytics"), Not(Contains(view("GameQuit"))));
}

TEST(AppController, ExitsAlthoughTheAnalyticsFail) {
    // The view tracking is scripted to fail and the Flurry extension is absent, so both steps of
    // quitting go wrong. Each is logged on its own, and neither keeps the app from exiting.
    Playing host({.settings = {{"ana", "UA"}, {"flr", "key"}},
                  .extensions = {{"sdk.analytics", R"({"calls": {"trackView": {"fail": "offline"}}})"}}});
    host.controller().quitApp();
    EXPECT_THAT(
        host.debugLog,
        EndsWith("Error logging game quit with google analytics\nError triggering flurry end session\n"));
    EXPECT_TRUE(host.app.system().exited());
}

TEST(TestHarness, ShowsTheHostsLinesAndSimulatesTheBackKey) {
    // The console is a second window, which the `desktop` context has and `amazon` does not.
    EXPECT_EQ(Playing({.settings = {{"ctx", "amazon"}}}).app.windows().windows().size(), 1U);

    Playing host({.settings = {{"ctx", "desktop"}}});
    auto& console = host.app.windows().windows().at(1)->stage();
    // The console's stage holds the row of buttons first and the text second; the casts and
    // indexes below rely on that order.
    const auto text = std::static_pointer_cast<platform::TextField>(console.childAt(1));
    EXPECT_THAT(text->text(), StartsWith("[Sandbox Start]\nLoad game...\n"));

    host.environment().console.log("bad", LogLevel::Error);
    // Taken before the next line is logged, while the last character still belongs to the error.
    const auto endOfError = text->text().size() - 1;
    host.environment().console.log("fine");
    EXPECT_EQ(text->formatAt(endOfError),
              (platform::TextFormat{.size = 16, .color = 0xFF0000, .bold = true}));
    EXPECT_EQ(text->formatAt(text->text().size() - 1), platform::TextFormat{.size = 10});

    const auto row = console.childAt(0)->children();
    // The second button stands 4 below the first. Tapping its centre acts as the back key, which
    // the game then hears of.
    EXPECT_EQ(row[1]->position(), (platform::Point{4, row[0]->height() + 4}));
    host.game()->fields["gameHandlesBackButton"] = true;
    console.input().tap(row[1]->globalBounds().center());
    EXPECT_THAT(host.heard(), ElementsAre("qmUserPressedBackButton"));
}

} // namespace
} // namespace host
