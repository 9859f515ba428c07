#include "common/Error.h"
#include "host/HostFixture.h"

namespace host {
namespace {

using namespace testing;
using platform::Value;
using test::HostFixture;

std::string splashModule() {
    return test::ModuleBuilder("width='200' height='100'")
        .display("<shape width='200' height='100' color='0xffffff'/>")
        .bytes();
}

TEST(Splash, StaysThreeSecondsCentredOnItsColour) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0x102030", 0x102030}, {"1056816", 0x102030}, {"#102030", 0}};
    for (const auto& [bgc, rgb] : cases) {
        HostFixture host(
            {.settings = {{"spl", "true"}, {"bgc", bgc}}, .files = {{"qmSplashAnim.dat", splashModule()}}});
        host.app.advance(3950);
        ASSERT_TRUE(host.find("splash"));
        EXPECT_EQ(host.find("splash")->globalBounds(), (platform::Rect{200, 462, 200, 100}));
        EXPECT_EQ(host.app.stage().colorAt(590, 1000).rgb, rgb) << bgc;
        EXPECT_FALSE(host.game());

        host.app.advance(150);
        EXPECT_TRUE(host.game());
        EXPECT_EQ(host.app.stage().numChildren(), 2U);
    }
}

TEST(Splash, IsSkippedWhenItCannotBeLoaded) {
    HostFixture host({.settings = {{"spl", "true"}}, .files = {{"qmSplashAnim.dat", "damaged"}}});
    host.start();
    EXPECT_TRUE(host.game());
    EXPECT_THAT(host.app.errorLog, HasSubstr("qmSplashAnim.dat"));
}

TEST(GameWrapper, PlacesTheGameOnKnownSizesAndStretchesItOnOthers) {
    using enum platform::ScaleMode;
    const struct {
        int authoredWidth, authoredHeight;
        platform::Size window;
        test::AppSetup::Texts settings;
        double y;
        platform::ScaleMode mode;
    } cases[] = {
        {1024, 600, {1024, 580}, {{"stg", "noScale"}}, -10, NoScale},
        {1024, 600, {1024, 580}, {{"stg", "noScale"}, {"aln", "top"}}, -20, NoScale},
        {600, 1024, {600, 1005}, {{"stg", "noScale"}}, -9.5, NoScale},
        {600, 1024, {600, 1003}, {{"stg", "noScale"}}, 0, ExactFit},
        {1024, 601, {1024, 601}, {}, 0, ExactFit},
        {1024, 600, {1024, 580}, {{"stg", "noScaleForced"}}, 0, NoScale},
        {800, 480, {800, 480}, {{"stg", "noScaleBottomAlign"}}, 0, NoBorder},
        {600, 1024, {900, 700}, {}, 0, ShowAll},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        HostFixture host(
            {.settings = row.settings, .width = row.authoredWidth, .height = row.authoredHeight});
        host.app.windows().mainWindow().setSize(row.window);
        host.start();
        EXPECT_EQ(host.app.stage().childAt(0), host.find("game"));
        EXPECT_EQ(host.find("game")->position(), (platform::Point{0, row.y}));
        EXPECT_EQ(host.services().context.yOffset, static_cast<int>(row.y));
        EXPECT_EQ(host.app.stage().scaleMode(), row.mode);
    }
}

TEST(GameWrapper, ReportsAndUnloadsAModuleThatIsNoGame) {
    const std::string modules[] = {"damaged", test::probeModule("Classless"), test::ModuleBuilder().bytes(),
                                   test::ModuleBuilder("library='../libc'").bytes()};
    for (const auto& module : modules) {
        test::TestServer server;
        HostFixture host({.settings = {{"gsa", "true"}},
                          .deployment = {{"gameDataServer", server.url()}},
                          .files = {{"game.pak", module}}});
        host.start();
        host.app.settle();

        EXPECT_THAT(host.app.errorLog, HasSubstr("[ERROR] could not load game:"));
        EXPECT_THAT(host.consoleLog,
                    AllOf(HasSubstr("[ERROR] could not load game:"), Not(HasSubstr("gameStart"))));
        EXPECT_THAT(host.app.stage().children(), ElementsAre(host.root));
        EXPECT_THAT(test::statisticsAt(server), Not(Contains("8")));
    }

    HostFixture host;
    host.start();
    host.controller().loadGame("absent.pak");
    host.app.settle();
    EXPECT_THAT(host.app.errorLog, HasSubstr("[ERROR] could not load game:"));
    EXPECT_THAT(host.app.stage().children(), ElementsAre(host.root));
}

TEST(GameWrapper, WritesTheFieldsBeforeTheHandshake) {
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        {"", true, true, false},
        {"showQuitButtons,false;showMoreGamesButtons,false;showLeaderboardButtons,true", false, false, true},
        {"showQuitButtons,False;showMoreGamesButtons,0;showLeaderboardButtons,TRUE", true, true, false},
    };
    for (const auto& [variables, quit, moreGames, leaderboards] : cases) {
        HostFixture host({.settings = {{"ctx", "googleplay"}, {"var", variables}}});
        host.start();
        auto& fields = host.game()->fieldsAtHandshake;
        EXPECT_EQ(fields["platform"], "googleplay");
        EXPECT_EQ(fields["playerName"], "Guest");
        EXPECT_TRUE(fields["wrapperAPI"].object());
        EXPECT_EQ(fields["showQuitButtons"], quit);
        EXPECT_EQ(fields["showMoreGamesButtons"], moreGames);
        EXPECT_EQ(fields["showLeaderboardButtons"], leaderboards);
        EXPECT_THAT(host.game()->notices, ElementsAre("qmSetPlatform"));
        EXPECT_EQ(host.app.runtime().scheduler().frameRate(), 50);
    }
}

TEST(GameWrapper, RunsAGameWithAnOutdatedProtocolClass) {
    HostFixture host({.files = {{"game.pak", test::probeModule("Outdated")}}});
    host.start();
    const auto game = host.game();
    ASSERT_TRUE(game);
    EXPECT_THAT(host.consoleLog,
                AllOf(HasSubstr("Outdated Client API used"), HasSubstr("not using API v.2")));

    EXPECT_TRUE(host.pressBack());
    EXPECT_EQ(host.app.windows().idleMode(), platform::IdleMode::KeepAwake);
    game->send("qmRequestQuitGame");
    EXPECT_THAT(game->notices, ElementsAre("qmSetPlatform", "qmwGameQuitting"));
}

TEST(GameWrapper, AGameThatHasQuitIsNeitherHeardNorTold) {
    HostFixture host;
    host.start();
    const auto game = host.game();
    game->onNotice = [&](const auto&) { game->send("qmRequestQuitGame"); };
    game->send("qmRequestQuitGame");

    EXPECT_THAT(game->notices, ElementsAre("qmSetPlatform", "qmwGameQuitting", "__dispose"));
    EXPECT_TRUE(host.app.system().exited());
    EXPECT_THAT(host.app.stage().children(), ElementsAre(host.root));

    game->send("qmRequestShowMoreGames");
    host.controller().pauseGame();
    EXPECT_FALSE(host.find("moreGames"));
    EXPECT_EQ(game->notices.size(), 3U);
    EXPECT_THROW(game->call("showMorePocketChangeGames"), common::Error);
    EXPECT_THROW(host.controller().gameWrapper().sendPlatformToGame(host.services().context), common::Error);
}

TEST(GameWrapper, AGameMayQuitDuringTheHandshake) {
    HostFixture host({.files = {{"game.pak", test::probeModule("Impatient")}}});
    host.start();
    EXPECT_TRUE(host.app.system().exited());
    EXPECT_THAT(host.debugLog, Not(HasSubstr("API created successfully.")));
}

TEST(GameWrapper, AnErrorOfTheGameIsLoggedAndStopsNothing) {
    HostFixture host;
    host.start();
    host.game()->onNotice = [](const auto& notice) {
        if (notice == "qmwGameQuitting") {
            throw common::Error("out of oil", 7);
        }
    };
    host.game()->send("qmRequestQuitGame");

    EXPECT_THAT(host.app.takeErrors(), ElementsAre("out of oil"));
    EXPECT_THAT(host.consoleLog, HasSubstr(" id=7,error=out of oil/raw="));
    EXPECT_THAT(host.app.errorLog, HasSubstr("out of oil"));
    EXPECT_FALSE(host.game());
    EXPECT_TRUE(host.app.system().exited());
}

TEST(GameMessages, AreHandledAndThenPassedOnByName) {
    HostFixture host;
    host.start();
    std::vector<std::string> passed;
    const auto binding =
        host.controller().gameWrapper().signaller().bind([&](const auto& name) { passed.push_back(name); });
    const std::tuple<const char*, Value::List, const char*> cases[] = {
        {"qmLog", {"hello"}, "API log:hello\n"},
        {"qmLog", {}, "API log:\n"},
        {"customCommand", {"show3rdPartyAd"}, "API log:Custom Command:show3rdPartyAd\n"},
        {"customCommand",
         {"show3rdpartyad"},
         "API log:Custom Command:show3rdpartyad\nCalling show advertisment with location: gameEndScreen\n"},
        {"qmChangeProfile", {}, "onChangeProfile function\n"},
        {"qmReceiveStat", {"keys", 3.9, true, "max"}, "Stat Received, Name:keys value:3 statType:max\n"},
        {"qmShowLeaderBoard", {"best"}, "Show leaderboard command received for stat: best\n"},
        {"qmSetFrameRate", {12}, ""},
        {"qmShowNextAd", {}, ""},
        {"qmRemoveAd", {}, ""},
    };
    for (const auto& [name, arguments, console] : cases) {
        host.consoleLog.clear();
        host.game()->send(name, arguments);
        EXPECT_EQ(host.consoleLog, console);
        EXPECT_THAT(std::exchange(passed, {}), ElementsAre(name));
    }

    host.game()->send("qmRequestPauseGame");
    host.game()->send("qmRequestResumeGame");
    EXPECT_THAT(host.game()->notices, ElementsAre("qmSetPlatform", "qmwGamePausing", "qmwGameResumed"));
}

TEST(GameMessages, APurchasePageIsADirectLinkOrElseTheStoresDefault) {
    test::TestServer server;
    HostFixture host(
        {.settings = {{"ctx", "samsung"}},
         .deployment = {{"gameDataServer", server.url()}},
         .files = {{"directLinks.xml",
                    "<directLinks><samsung><link name='moor' uri='shop://moor'/></samsung></directLinks>"}}});
    host.start();
    const std::string tag = "&referrer=utm_source%3Dcom.quillmarsh.test";
    const std::pair<const char*, std::string> cases[] = {
        {"moor", "shop://moor"},
        {"com.x", "samsungapps://ProductDetail/air.com.x" + tag},
        {"air.com.x", "samsungapps://ProductDetail/air.com.x" + tag},
        {"x/../y&z", "samsungapps://ProductDetail/x%2F..%2Fy%26z" + tag},
    };
    for (const auto& [package, link] : cases) {
        host.game()->send("openAppPurchasePage", {package});
        EXPECT_THAT(host.app.windows().takeOpenedLinks(), ElementsAre(link));
    }
    host.app.settle();
    EXPECT_THAT(test::statisticsAt(server), AllOf(Contains("7:moor"), Contains(StartsWith("7:")).Times(1)));
}

TEST(GameMessages, AStoreWithoutLinksOpensMoreGamesOrNothing) {
    for (const auto& [ctx, moreGames] : {std::pair("mobil8", true), std::pair("tstore", false)}) {
        HostFixture host({.settings = {{"ctx", ctx}}});
        host.start();
        host.game()->send("openAppPurchasePage", {"com.x"});
        EXPECT_EQ(host.find("moreGames") != nullptr, moreGames) << ctx;
        EXPECT_THAT(host.app.windows().takeOpenedLinks(), IsEmpty());
    }
}

TEST(GameMessages, TheBannerFollowsTheGameAndBringsAnInterstitialAtMostEvery45Seconds) {
    HostFixture host({.settings = {{"ctx", "ark"}, {"gas", "true"}, {"vro", ""}, {"stg", "noScale"}},
                      .extensions = {{"com.vro.intents", ""}},
                      .files = {{"ads/adverts-ark.xml",
                                 "<adverts><advert id='a' imageUrl='a.png' link='x://a'/></adverts>"},
                                {"a.png", test::pngOf(30, 25, {0xFF0000})}}});
    host.app.windows().mainWindow().setSize({600, 1004});
    host.start();
    const auto game = host.game();
    const auto showBanner = [&](double wait) {
        host.app.advance(wait);
        game->send("qmShowAd", {150.9, 400});
        host.app.frames(3);
        return host.app.callsOf("com.vro.intents").size();
    };

    EXPECT_EQ(showBanner(0), 1U);
    EXPECT_EQ(showBanner(44000), 1U);
    EXPECT_EQ(showBanner(1000), 2U);
    ASSERT_TRUE(host.find("advert:a"));
    EXPECT_EQ(host.find("advert:a")->localToGlobal({}), (platform::Point{150, 390}));

    game->send("qmRemoveAd");
    EXPECT_FALSE(host.find("advert:a"));
    showBanner(0);
    game->send("qmRequestQuitGame");
    EXPECT_FALSE(host.find("advert:a"));
}

} // namespace
} // namespace host
