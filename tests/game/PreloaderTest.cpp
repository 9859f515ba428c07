/*
 * Checks how a game gets from its first screen to its main one: the packs, external documents and
 * optional services it takes in, the rules for skipping the wait, and what happens when something
 * is missing. Most tests build a StartedGame, look at the state at once, then call run() and look
 * again, so that what happens during construction is told apart from what needs loading. The last
 * tests go a level lower and load the game as a module, with a fake host at the other end of the
 * protocol. Expected failures are read from the error log, since the game goes on after them.
 */
#include "common/Error.h"
#include "game/FakeHost.h"
#include "game/HostName.h"
#include "game/StartedGame.h"
#include "game/core/MouseEmulator.h"
#include "game/menu/MenuScreenManager.h"
#include "platform/display/Bitmap.h"
#include "platform/modules/RunningModule.h"
#include "platform/window/HeadlessWindowSystem.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using test::StartedGame;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(HostName, IsTheLastTwoLabelsWithoutThePort) {
    // Labels are merely counted, so "games.example.co.uk" gives "co.uk". An address with an empty
    // host gives an empty string, and one without a host part, like "app:/game.pak", gives nothing
    // at all.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://www.games.example.org:8080/a/game.pak", "example.org"},
        {"http://games.example.co.uk/", "co.uk"},
        {"http://localhost:8080", "localhost"},
        {"file:///games/game.pak", ""},
        {"app:/game.pak", std::nullopt},
    };
    for (const auto& [address, host] : cases) {
        EXPECT_EQ(hostNameOf(address), host) << address;
    }
}

TEST(Preloader, LoadsItsPacksAndHandsOverToTheMainScreen) {
    // Start values apply before anything is loaded: hintsLeft is 3 and the preloader stands at x
    // 30 while its own menu is still up.
    StartedGame game({.variables = {{"startingX", "30"}, {"hintsLeft", "3"}}});
    EXPECT_EQ(game.show("{currentMenuName} {gameReady} {hintsLeft} {nativeGameHeight} {host}"),
              "preloader false 3 1024 null");
    EXPECT_EQ(game.preloader->x(), 30);
    EXPECT_TRUE(game.services.assets.holds("preloader.jpg"));
    EXPECT_FALSE(game.services.assets.holds("images/menu/choice1.jpg"));
    // Held weakly, so that the check after the handover can tell whether the preloader's menus
    // were really released.
    const std::weak_ptr<MenuScreenManager> preloaderMenus = game.services.lastMenuManager;

    EXPECT_EQ(game.run(), "root");
    EXPECT_EQ(game.show("{gameReady} {loadingPercent} {totalScenes}"), "true 1 3");
    EXPECT_TRUE(preloaderMenus.expired());
    EXPECT_EQ(game.services.assets.getBitmap("images/menu/choice1.jpg")->width(), 3) << "not the menu pack's";
    EXPECT_TRUE(game.services.assets.getGameElement("hiddenObject"));
    EXPECT_GT(game.app.peak(1100), 0.1);
    EXPECT_EQ(game.app.errorLog, "");
}

TEST(Preloader, FollowsItsSkipRule) {
    // The rule decides whether the preloader moves on by itself; without one it loads, becomes
    // ready and waits. "apiBased" is not even ready, since it waits for the host. Domains are
    // compared with their case, so "Example.org," does not match example.org, and the empty entry
    // after its comma matches nothing either.
    const std::pair<const char*, const char*> cases[] = {
        {"", "preloader true"},
        {R"(autoSkip="apiBased")", "preloader false"},
        {R"(autoSkip="domainBased" skipOnDomains="a.org,example.org")", "root true"},
        {R"(autoSkip="domainBased" skipOnDomains="Example.org,")", "preloader true"},
        {R"(autoSkip="variableBased" varName="musicOn")", "root true"},
        {R"(autoSkip="variableBased" varName="allowResize")", "preloader true"},
    };
    for (const auto& [rule, outcome] : cases) {
        StartedGame game(
            {.options = fmt::format("<skipPreloader {}/>", rule), .variables = {{"host", "example.org"}}});
        game.run();
        EXPECT_EQ(game.show("{currentMenuName} {gameReady}"), outcome) << rule;
    }
}

TEST(Preloader, StartsUpOnceHoweverOftenItIsAsked) {
    StartedGame game;
    // The default options already move on by themselves, so these two requests and the direct
    // startup() below all come on top of a start.
    game.run("continue;continue");
    game.preloader->startup();
    game.run("toggleCasualMode");
    EXPECT_TRUE(game.state.casualMode.isTrue()) << "a second game manager would have toggled it back";
}

TEST(Preloader, ASingleFileGameHandsOverInsideItsOwnButtonsClick) {
    // Empty options leave out the skip rule, so the game waits at its preloader for the tap.
    StartedGame game({.options = "", .variables = {{"singleFile", "true"}}});
    // No run() follows, so "root" must be up by the time tap() returns: the preloader hands over
    // while its button's click is still being handled.
    game.app.tap(300, 500);
    EXPECT_EQ(game.show("{currentMenuName}"), "root");
    // A scene of a single-file game is shown at once too, and even after run() no pack has been
    // fetched for it.
    game.services.actions.doAction("showSceneNum,0,play");
    EXPECT_EQ(game.show("{currentMenuName}"), "play");
    game.run();
    EXPECT_FALSE(game.services.assets.holds("music") || game.services.assets.holds("a"));
}

TEST(Preloader, DomainActionsReachOnlyTheEarlyHandlers) {
    // "a.org" is listed twice, but the action runs once: a second toggle would turn "once" back to
    // false. In the third element the second domain is the one that matches. The element without a
    // domain leaves "other" unset.
    StartedGame game({.variables = {{"host", "a.org"}, {"singleFile", "true"}}, .body = R"(<domainActions>
        <domainAction domain="a.org,a.org" action="toggleVar,once;openURL,https://example.org/"/>
        <domainAction action="setVar,other,set"/>
        <domainAction domain="b.org,a.org" action="continue"/></domainActions>)"});
    EXPECT_EQ(game.show("{once} {other} {currentMenuName}"), "true null root");
    // openURL has no effect this early, so the action before it works and no link is opened.
    EXPECT_THAT(game.app.windows().takeOpenedLinks(), testing::IsEmpty());
}

TEST(Preloader, GoesOnWithoutWhatCannotBeLoaded) {
    const char* externalList =
        R"(<skipPreloader autoSkip="true"/><useExternalAssets value="true" xmlPath="list.xml"/>)";
    const test::AppSetup::Texts externalScenes = {{"useExternalSceneData", "true"}};
    // Each setup is paired with the file name that the log must mention. A file that is absent and
    // one that cannot be parsed are both tried. For the well-formed empty list the report is
    // empty, which matches any log.
    const std::pair<test::GameSetup, const char*> cases[] = {
        {{.app = {.files = {{"test/audioEmbed.pak", "garbage"}}}}, "audioEmbed.pak"},
        {{.app = {.files = {{"test/menuEmbed.pak", "garbage"}}}}, "menuEmbed.pak"},
        {{.options = externalList}, "list.xml"},
        {{.options = externalList, .app = {.files = {{"list.xml", "<list"}}}}, "list.xml"},
        {{.options = externalList, .app = {.files = {{"list.xml", "<list/>"}}}}, ""},
        {{.variables = externalScenes}, "sceneData.xml"},
        {{.variables = externalScenes, .app = {.files = {{"sceneData.xml", "<scenes"}}}}, "sceneData.xml"},
    };
    for (const auto& [setup, report] : cases) {
        StartedGame game(setup);
        EXPECT_EQ(game.run(), "root") << report;
        // When the external scenes fail, the three levels of the built-in document stay in use.
        EXPECT_EQ(game.state.totalScenes, 3);
        EXPECT_THAT(game.app.errorLog, HasSubstr(report));
    }
}

TEST(Preloader, WaitsForTheExternalAssets) {
    test::TestServer server;
    // The picture's answer is held back until release(), which freezes the loading at a known
    // point, whereas the sound is answered right away.
    server.on("/media/a.png",
              {.body = test::pngOf(7, 7, {}), .delivery = test::TestServer::Answer::Delivery::Held});
    server.on("/media/a.wav", {test::toneOf(20)});
    // The list itself is an installed file. Its gameVar moves the base address to the server, so
    // the source "a.png" becomes "/media/a.png", as the recorded request confirms.
    const std::string list =
        fmt::format(R"(<list><sound name="tone" source="a.wav"/><image name="late" source="a.png"/>
        <gameVar varName="imageListLocation" varValue="{}"/></list>)",
                    server.url("media/list.xml"));
    StartedGame game(
        {.options = R"(<skipPreloader autoSkip="true"/><useExternalAssets value="true" xmlPath="list.xml"/>)",
         .app = {.files = {{"list.xml", list}}}});
    // Even a long run may not pass the preloader while one external asset is outstanding.
    EXPECT_EQ(game.run(), "preloader");
    EXPECT_EQ(game.state.loadingPercent, 0);

    server.release();
    game.app.settle();
    EXPECT_EQ(game.run(), "root");
    EXPECT_TRUE(game.services.assets.holds("late") && game.services.assets.holds("tone"));
    EXPECT_EQ(server.requests().at(0).path, "/media/a.png");
}

// The external document replaces the built-in one as a whole: one level instead of three, and
// level 0 now needs pack b.
TEST(Preloader, TakesAnExternalSceneDocument) {
    StartedGame game(
        {.variables = {{"useExternalSceneData", "true"}},
         .app = {.files = {{"sceneData.xml",
                            R"(<scenes><levelOrder><level id="0" name="b"/></levelOrder></scenes>)"}}}});
    game.run();
    EXPECT_EQ(game.state.totalScenes, 1);
    EXPECT_EQ(game.run("showSceneNum,0,play"), "play");
    EXPECT_TRUE(game.services.assets.holds("b"));
}

TEST(Preloader, StartsTheOptionalServicesThatAreEnabled) {
    test::TestServer server(test::TestServer::Protocol::Https);
    server.on("/pak/VROAds.01.pak",
              {test::ModuleBuilder()
                   .display(R"(<shape name="300x250" width="300" height="250" color="0x00FF00"/>)")
                   .bytes()});
    // Both values go through the same checks, so a service that starts although it is disabled
    // fails the test as well.
    for (const bool enabled : {false, true}) {
        StartedGame game(
            {.options = fmt::format(R"(<skipPreloader autoSkip="true"/><swfTracking enabled="{0}"/>
                              <trackingBeacon enabled="{0}" id="b1"/><vroAds enabled="{0}" id="v1"/>
                              <overlayMenu enabled="{0}" startingMenu="won"/><mouseEmulation enabled="{0}"/>)",
                                    enabled),
             .app = {.deployment = {{"partnerAdServer", server.url()}},
                     .extensions = {{StatsManager::EXTENSION, ""}, {Preloader::BEACON_EXTENSION, ""}}}},
            Preloader::Mode::Editor);
        // Has to come before the first request, or the server's own certificate would be turned
        // down.
        game.app.system().transport().trustOnly(server.certificate());
        // In editor mode the test plays the editor: it hands over the document first and then puts
        // the preloader on the stage.
        game.preloader->gameData = game.services.configuration.document();
        game.app.stage().addChild(game.preloader);
        game.app.settle();
        game.run();

        // The point is the middle of the 600 by 1024 stage, which a centred ad of 300 by 250
        // covers with its green.
        EXPECT_EQ(game.app.stage().colorAt(300, 512).rgb == 0x00FF00, enabled);
        EXPECT_EQ(game.services.mouseEmulator != nullptr, enabled);
        // The overlay's menus must exist and also be on the stage; having one without the other
        // counts as disabled.
        EXPECT_EQ(game.preloader->overlayMenuManager() && game.preloader->overlayMenuManager()->stage(),
                  enabled);
        EXPECT_EQ(game.app.callsOf(Preloader::BEACON_EXTENSION).size(), enabled ? 1 : 0);
        EXPECT_EQ(game.app.callsOf(StatsManager::EXTENSION).size(), enabled ? 4 : 0)
            << "a view and three menus";
        EXPECT_FALSE(game.services.assets.holds("preloader.jpg")) << "an editor supplies the pictures";
    }
}

TEST(Preloader, SizesItselfOnlyWhenThatIsAllowedAgain) {
    StartedGame game;
    game.app.stage().setScaleMode(platform::ScaleMode::NoScale);
    // Reports scale, vertical position and titleY after each change of the window's size.
    const auto resize = [&](int width, int height) {
        game.app.stage().setViewport(width, height);
        return fmt::format("{} {} {}", game.preloader->scaleX(), game.preloader->y(), game.show("{titleY}"));
    };
    // allowResize is not set yet, so the new size changes nothing.
    EXPECT_EQ(resize(300, 300), "1 0 null");
    game.state.allowResize = true;
    // The width sets the scale: 1200 / 600 = 2, and the height of 1024 * 2 fills the window, so y
    // is 0.
    EXPECT_EQ(resize(1200, 2048), "2 0 10");
    // The scale is 600 / 600 = 1, although the height alone would ask for about 0.78. The game is
    // then 224 too tall and moves up by that: 800 - 1024 = -224. titleY makes up for it: 10 * 2 +
    // 0 and 244 * 1 - 224 both come to 20.
    EXPECT_EQ(resize(600, 800), "1 -224 244");
    // skipResize wins over allowResize, so the values of the previous size stay.
    game.state.set("skipResize", "true");
    EXPECT_EQ(resize(1200, 2048), "1 -224 244");
}

TEST(Preloader, AMobileGameRestsInTheBackground) {
    StartedGame game({.variables = {{"mobileApp", "yes"}}});
    game.run();
    // Kept so that the return to the foreground is compared with the rate from before and not with
    // a fixed number.
    const double rate = game.runtime.scheduler().frameRate();
    game.app.windows().setActive(false);
    EXPECT_EQ(game.runtime.scheduler().frameRate(), 1);
    // Some sound is let past before the silence is measured, so the music need not stop at the
    // very instant of the switch.
    game.app.listen(50);
    EXPECT_LT(game.app.peak(100), 0.001);
    game.app.windows().setActive(true);
    EXPECT_EQ(game.runtime.scheduler().frameRate(), rate);
    EXPECT_GT(game.app.peak(1000), 0.1);
}

TEST(GameLibrary, RefusesAModuleWithoutItsDocuments) {
    test::TestApp app;
    const auto module = platform::Module::read(test::ModuleBuilder(R"(library="game")").bytes(), "game.pak");
    // The error has to come from building the running module, before there is a main object that
    // could be shown.
    EXPECT_THAT([&] { platform::RunningModule(app.runtime(), module); },
                testing::ThrowsMessage<common::Error>(HasSubstr(".xml")));
}

TEST(GameLibrary, StartsOnTheHostsWordAndIsUnloadedFromInsideItsOwnButton) {
    test::TestApp app(test::withPacks({}));
    // Timers and frame listeners are counted before the launch and after the unloading; a higher
    // number afterwards means that the game left something running.
    const auto idle = [&] { return app.system().loop().timerCount() + app.system().loop().frame.size(); };
    const auto idleBefore = idle();
    const std::string bytes =
        test::gameModuleOf({.options = R"(<skipPreloader autoSkip="apiBased"/>)", .body = R"(<menu id="root">
        <item type="button" medium="rect" width="600" height="1024" action="externalAPICall,quitGame"/></menu>)"});

    // The second launch shows that the first one left nothing behind that would disturb it.
    for (int launch = 0; launch < 2; ++launch) {
        std::optional<platform::RunningModule> game(std::in_place, app.runtime(),
                                                    platform::Module::read(bytes, "game.pak"));
        app.stage().addChild(game->mainObject());
        // Weak, because a strong reference here would keep the preloader alive and hide whether
        // unloading frees it.
        const std::weak_ptr<platform::Node> preloader = game->mainObject();
        // The class is found by its full name, not by the short one.
        EXPECT_EQ(game->findClass("QMGameAPI"), nullptr);
        test::FakeHost host(game->findClass("com.quillmarsh.qmgameapi.QMGameAPI"));
        // Runs inside the tap below: the button's action sends the quit command, and the host
        // answers by notifying, disposing and then destroying the module, all before the click has
        // returned. The module must therefore survive being destroyed under its own running
        // handler.
        host.onQuit = [&] {
            host.notify("qmwGameQuitting");
            host.game->call("__dispose");
            game.reset();
        };
        // The skip rule is "apiBased", so the game does not move on until the host has called in.
        host.shakeHands();
        app.advance(2000);
        app.tap(300, 500);
        // Gives the loop a chance to finish what the unloading put off before the counts are
        // compared.
        app.frames();

        EXPECT_THAT(host.take(),
                    ElementsAre("!qmGameReady()", R"(!qmLog("loading:test/audioEmbed.pak"))",
                                R"(!qmLog("loading:test/menuEmbed.pak"))", "!qmRequestQuitGame()"));
        EXPECT_TRUE(preloader.expired());
        EXPECT_EQ(idle(), idleBefore);
    }
}

} // namespace
} // namespace game
