// Each service as the settings switch it on in the whole host. Its details are tested in its own layer.

#include "host/HostFixture.h"

namespace host {
namespace {

using namespace testing;
using test::HostFixture;
using Texts = test::AppSetup::Texts;

constexpr auto PAVI_SCRIPT =
    R"({"calls": {"getPAVI": {"answer": "d1"}, "getPackageName": {"answer": "air.app"}}})";

constexpr auto START_BUTTON =
    R"(<item type="button" medium="rect" width="600" height="1024" action="newGame;setScene,0"/>)";

/// The real game, in which each level holds one thing and is followed by an advert. `title` holds the items
/// of its title screen.
Texts smallGame(const std::string& title = START_BUTTON) {
    const std::string game = test::ModuleBuilder(R"(main="Preloader" library="game")")
                                 .asset("configuration.xml", R"(<zelGame>
                <config><gameName name="test"/><gameSize nativeWidth="600" nativeHeight="1024"/>
                  <skipPreloader autoSkip="apiBased"/></config>
                <gameVars>
                  <gameVar varName="singleFile" varValue="true"/><gameVar varName="currentMode" varValue="play"/>
                  <gameVar varName="showLevelAds" varValue="true"/><gameVar varName="showAdRate" varValue="1"/>
                  <gameVar varName="disableSceneBuildAnimation" varValue="true"/>
                </gameVars>
                <menu id="preloader"/>
                <menu id="root">)" + title + R"(</menu>
                <menu id="play">
                  <item type="gameElement" id="hiddenObject" useBonus="false"/>
                  <item type="gameElement" id="itemList" y="874" width="600" height="150"/>
                </menu></zelGame>)")
                                 .asset("scenes.xml", R"(<scenes>
                <scene name="room"><item name="Key" type="normal" source="key" x="100" y="100"/></scene>
                <levelOrder>
                  <level id="0" name="room"/><level id="1" name="room"/><level id="2" name="room"/>
                </levelOrder></scenes>)")
                                 .asset("key", test::pngOf(40, 40, {0xFF0000}))
                                 .bytes();
    return {{"game.pak", game}, {"test/room.pak", test::ModuleBuilder().bytes()}};
}

/// Starts the next level, from the title or from "Tap to continue", and plays it to its end.
void playLevel(HostFixture& host) {
    host.app.tap(300, 950);
    host.app.advance(1000);
    host.tap("Key");
    host.app.advance(2500);
    ASSERT_TRUE(host.find("Tap to continue")) << host.app.errorLog;
}

TEST(ServicesInHost, ALevelsEndPassesTheSkipCountTheRemoteSwitchAndTheWeights) {
    // The weights know only Chartboost, which fails; the walk of backups then finds the other network.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"subObjects": {}})", {"sdk.chartboost", "sdk.admob"}},
        {R"({"subObjects": {"air.com.quillmarsh.test_disableAds": "true"}})", {}},
    };
    for (const auto& [deviceStore, networksAsked] : cases) {
        test::TestServer server;
        server.on("/store/", {deviceStore});
        server.on("/api/network", {R"({"packageNetworkWeights": [{"network": "chartboost", "weight": 1}]})"});
        HostFixture host({
            .settings = {{"ctx", "amazon"}, {"ask", "1"}, {"adm", "unit"}, {"cbi", "id"}},
            .deployment = {{"gameDataServer", server.url()}, {"deviceStoreServer", server.url("store/")}},
            .extensions = {{"com.vro.pavi", PAVI_SCRIPT},
                           {"sdk.admob", ""},
                           {"sdk.chartboost", R"({"calls": {"showInterstitial":
                                {"events": [{"code": "interstitialFailed"}]}}})"}},
            .files = smallGame(),
        });
        host.app.settle();
        EXPECT_EQ(server.requests("/api/network").at(0).target,
                  "/api/network?c=amazon&o=unknown&p=com.quillmarsh.test&d=d1");
        host.app.advance(3000);
        host.app.extensionCalls.clear();

        playLevel(host);
        EXPECT_THAT(host.app.extensionCalls, IsEmpty());
        playLevel(host);
        EXPECT_THAT(host.app.extensionCalls, SizeIs(networksAsked.size()));
        for (std::size_t index = 0; index < networksAsked.size(); ++index) {
            EXPECT_EQ(host.app.extensionCalls.at(index).extension, networksAsked[index]);
        }
    }
}

TEST(ServicesInHost, EachRewardedVideoGivesTheGameOneOutcome) {
    const struct {
        const char* setting;
        const char* extension;
        const char* script;
    } networks[] = {
        {"vun", "sdk.vungle", R"({"calls": {"isAdAvailable": {"answer": true}, "displayIncentivizedAd": [
            {"events": [{"code": "adViewed", "data": {"watched": 30, "length": 30}}]},
            {"events": [{"code": "adViewed", "data": {"watched": 3, "length": 30}}]}]}})"},
        {"lov", "sdk.applovin", R"({"calls": {
            "preloadRewardedVideo": {"events": [{"code": "adLoad", "level": "rewardedVideo", "data": {"success": true}}]},
            "showRewardedVideo": [{"events": [{"code": "reward", "level": "rewardValidated"}]},
                                  {"events": [{"code": "reward", "level": "userDeclined"}, {"code": "reward"}]}]}})"},
        {"mbr", "sdk.mediabrix", R"({"calls": {
            "initialize": {"events": [{"code": "started"}]},
            "load": {"events": [{"code": "adReady", "level": "Android_Rewards"}]},
            "show": [{"events": [{"code": "rewardConfirmation", "level": "Android_Rewards"},
                                 {"code": "adClosed", "level": "Android_Rewards"}]},
                     {"events": [{"code": "adClosed", "level": "Android_Rewards"}]}]}})"},
    };
    for (const auto& network : networks) {
        HostFixture host({.settings = {{"ctx", "amazon"}, {network.setting, "id"}},
                          .extensions = {{network.extension, network.script}}});
        host.start();
        host.game()->notices.clear();
        for (int video = 0; video < 2; ++video) {
            EXPECT_EQ(host.game()->call("isRewardedVideoAvailable"), true) << network.extension;
            host.game()->call("requestRewardedVideo");
            host.app.advance(100);
        }
        EXPECT_THAT(host.game()->notices, ElementsAre("rewardVideoComplete", "rewardVideoFail"))
            << network.extension;
    }
}

TEST(ServicesInHost, AnUnreadableStoreAnswerBringsNoDefaultsOverTheServersValues) {
    test::TestServer server;
    server.on("/", {"<html>Bad gateway</html>"});
    HostFixture host({.settings = {{"ctx", "amazon"}, {"dso", "vol,3"}},
                      .deployment = {{"deviceStoreServer", server.url()}},
                      .extensions = {{"com.vro.pavi", PAVI_SCRIPT}}});
    host.app.settle();
    host.start();
    host.app.settle();
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_THAT(
        server.requests()[0].headers,
        IsSupersetOf({Pair("dso-pavi", "d1"), Pair("dso-package", "air.app"), Pair("dso-ctx", "amazon")}));
    EXPECT_THAT(host.debugLog, HasSubstr("DSO is offline."));
    EXPECT_TRUE(host.game());
}

TEST(ServicesInHost, TheInstallIsReportedOnceAndItsDeviceIdGoesWithSubscriptions) {
    test::TestServer server;
    server.on("/api/logInstall", {"true"});
    const test::TempDir storage;
    for (int run = 0; run < 2; ++run) {
        HostFixture host({.settings = {{"ctx", "appebee"}},
                          .deployment = {{"gameDataServer", server.url()}},
                          .extensions = {{"com.vro.extensions.referral",
                                          R"({"calls": {"getDeviceID": {"answer": "r1"}}})"}},
                          .storageFolder = storage.folder()});
        host.start();
        host.game()->call("gamedataSubscribeEmail", {"a+b@example.org", "Ann"});
        host.app.settle();
    }
    ASSERT_THAT(server.requests("/api/logInstall"), SizeIs(1));
    EXPECT_THAT(server.requests("/api/logInstall")[0].parameters,
                IsSupersetOf({Pair("device_id", "r1"), Pair("context", "googleplay")}));
    EXPECT_EQ(server.requests("/api/subscribe").at(0).target,
              "/api/"
              "subscribe?game_id=com.quillmarsh.test&device=r1&context=googleplay&email=a%2Bb%40example.org&"
              "name=Ann");
}

TEST(ServicesInHost, TheGamesOwnSubscriptionThanksAtOnceAndGivesTheAddressBackWhenItFails) {
    const std::string form = R"(
        <item type="button" medium="rect" width="600" height="500"
              action="setVar,userEmail,a+b@example.org;setVar,userName,Ann;externalAPICall,saveEmail"/>
        <item type="indicator" medium="text" y="600" width="600" height="60" text="{userEmail}/{userName}"/>)";
    test::TestServer server;
    const std::pair<std::string, const char*> cases[] = {
        {R"({"ok": true})", "Thank You!/Thank You!"},
        {R"({"error": "no such address"})", "a+b@example.org/Ann"},
        {"<html>Bad gateway</html>", "a+b@example.org/Ann"},
    };
    for (const auto& [answer, shown] : cases) {
        server.on("/api/subscribe", {.body = answer, .delivery = test::TestServer::Answer::Delivery::Held});
        HostFixture host({.settings = {{"ctx", "amazon"}},
                          .deployment = {{"gameDataServer", server.url()}},
                          .files = smallGame(form)});
        host.start();
        host.app.advance(3000);
        host.app.tap(300, 250);
        host.app.advance(100);
        EXPECT_THAT(host.texts(), Contains("Thank You!/Thank You!")) << "before any answer";
        server.release();
        host.app.settle();
        host.app.advance(100);
        EXPECT_THAT(host.texts(), Contains(shown)) << answer;
        EXPECT_EQ(
            server.requests("/api/subscribe").back().target,
            "/api/subscribe?game_id=com.quillmarsh.test&email=a%2Bb%40example.org&name=Ann&context=amazon");
    }
}

TEST(ServicesInHost, OnlyTheGamesOwnPauseStopsTheTimedAwards) {
    HostFixture host({.settings = {{"ctx", "amazon"}, {"lts", "timer,1000"}},
                      .extensions = {{"com.vro.LootsieExtension", ""}}});
    const auto awardsIn = [&host](double milliseconds) {
        host.app.extensionCalls.clear();
        host.app.advance(milliseconds);
        return host.app.extensionCalls.size();
    };
    host.start();
    host.game()->send("qmRequestPauseGame");
    EXPECT_EQ(awardsIn(5000), 0U);
    host.game()->send("qmRequestResumeGame");
    host.app.windows().setActive(false);
    EXPECT_EQ(awardsIn(2100), 2U);
}

/// Runs the host with every service switched on, and has the game use them. Gives all the logs.
std::string useEveryService(HostFixture& host) {
    host.start();
    host.game()->call("coinsInit", {"app", 7});
    host.app.settle();
    host.game()->call("reportGameState", {"main_menu"});
    host.game()->call("submitScore", {"hiscore", 150, ""});
    host.game()->call("showAdvertisement");
    host.game()->call("requestRewardedVideo");
    host.game()->call("coinsSpend", {"gold", 1, "hint", "tap"});
    host.app.advance(100);
    host.app.settle();
    return host.app.deviceLog + host.app.errorLog + host.app.traceLog + host.consoleLog;
}

const Texts EVERY_SERVICE = {
    {"ctx", "nookhub"}, {"dbg", "logcat"}, {"lts", "id,SECRET1"}, {"goo", "hiscore,abc"},
    {"qui", "true"},    {"not", "news"},   {"adb", ""},           {"lov", ""},
    {"zap", ""},        {"mco", ""},       {"fus", "SECRET2"}};

TEST(ServicesInHost, EveryServiceReachesItsExtensionAndNoSecretReachesALog) {
    test::TestServer server;
    server.on("/api/loginFromDevice", {R"({"auth_hash": "SECRET3"})"});
    test::AppSetup setup{.settings = EVERY_SERVICE, .deployment = {{"coinsServer", server.url()}}};
    for (const char* key :
         {"heyzapPublisherId", "mobileCoreHash", "adBuddizKeyPrefix", "appLovinKey", "pushAppId"}) {
        setup.deployment[key] = "SECRET4";
    }
    for (const char* id : {"com.vro.LootsieExtension", "sdk.googleplaygames", "com.vro.quicklaunch",
                           "com.quillmarsh.qmnotifyservice", "sdk.adbuddiz", "sdk.applovin", "sdk.heyzap",
                           "sdk.mobilecore", "sdk.fuse"}) {
        setup.extensions[id] = "";
    }
    setup.extensions["sdk.push"] =
        R"({"calls": {"areNotificationsAvailable": {"answer": true}, "init": {"events": [
        {"code": "tokenRegistered", "data": {"token": "SECRET5"}},
        {"code": "resumedFromNotification", "data": {"customPayload": {"link": "https://example.org/news"}}},
        {"code": "resumedFromNotification", "data": {"customPayload": {"link": "file:///etc/passwd"}}}]}}})";
    HostFixture host(setup);

    EXPECT_THAT(useEveryService(host), AllOf(HasSubstr("token was registered"), Not(HasSubstr("SECRET"))));
    EXPECT_THAT(host.app.callsOf("sdk.googleplaygames"), Contains(R"(submitScore("abc",150))"));
    EXPECT_THAT(host.app.callsOf("com.vro.quicklaunch"), ElementsAre("init()", "showOptIn()"));
    EXPECT_THAT(host.app.callsOf("com.quillmarsh.qmnotifyservice"),
                Contains(R"(checkPollService("news","nookhub"))"));
    EXPECT_THAT(host.app.windows().takeOpenedLinks(), ElementsAre("https://example.org/news"));
    EXPECT_EQ(server.requests("/api/spendCurrency").at(0).parameters.at("auth"), "SECRET3");
}

TEST(ServicesInHost, TheGameRunsWithEveryServiceOnAndNoExtensionOrServer) {
    for (const Texts& service : {Texts{}, Texts{{"agc", "whispersync"}}}) {
        Texts settings = EVERY_SERVICE;
        settings.insert(service.begin(), service.end());
        HostFixture host({.settings = settings});
        EXPECT_THAT(useEveryService(host), HasSubstr("Fully Initialized."));
        EXPECT_THAT(host.game()->notices, Contains("rewardVideoFail").Times(1));
        EXPECT_EQ(host.game()->call("coinsGetUsername"), "Guest");
    }
}

} // namespace
} // namespace host
