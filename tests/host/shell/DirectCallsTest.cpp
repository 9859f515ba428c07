#include "common/Error.h"
#include "host/HostFixture.h"

namespace host {
namespace {

using namespace testing;
using platform::Value;
using test::HostFixture;

TEST(DirectCalls, AnswerTheGamesQuestions) {
    HostFixture host({.settings = {{"ctx", "amazon"}, {"var", "colour,amber"}},
                      .extensions = {{"com.vro.pavi", R"({"calls": {"getPAVI": {"fail": "locked"}}})"}}});
    host.app.runtime().files().write("game_0.pak", "");
    host.start();
    const std::tuple<const char*, Value::List, Value> cases[] = {
        {"usingGameServices", {}, true},
        {"hasAchievement", {"first"}, false},
        {"getConfigVariable", {"colour"}, "amber"},
        {"getConfigVariable", {"size"}, nullptr},
        {"getFilePath", {"game/0.pak"}, "app-storage:/game_0.pak"},
        {"getDeviceId", {}, "Unknown"},
        {"isRewardedVideoAvailable", {}, false},
        {"coinsGetLoggedIn", {}, false},
        {"coinsGetUsername", {}, "Guest"},
        {"initChartBoost", {"a", "b"}, nullptr},
        {"showShopScreen", {}, nullptr},
    };
    for (const auto& [name, arguments, answer] : cases) {
        EXPECT_EQ(host.game()->call(name, arguments), answer) << name;
    }
    for (const auto* name :
         {"shutdownGame", "loadGame", "addFakePackageId", "insightsInit", "showRewardsOverlay"}) {
        EXPECT_THROW(host.game()->call(name), common::Error) << name;
    }
}

TEST(DirectCalls, OnTheDesktopAMessageTakesThePlaceOfEachService) {
    HostFixture host({.settings = {{"vro", ""}, {"rat", "1"}, {"agc", "achievements leaderboards"}},
                      .extensions = {{"com.vro.intents", ""}, {"sdk.ratebox", ""}, {"sdk.gamecircle", ""}}});
    host.start();
    host.app.extensionCalls.clear();
    const std::tuple<const char*, Value::List, const char*> cases[] = {
        {"displayScoreboard", {"best"}, "Display Leaderboard with id:\nbest\n\nThe actual"},
        {"submitScore", {"best", 12.5, ""}, "Submitting score of:12.5\n with leaderboard id:best\n\n If you"},
        {"grantAchievement", {" level 1\tdone\n"}, "Achievement granted with id:\nlevel1done\n\nThe actual"},
        {"chartBoostShowInterstitial", {"here"}, "Full screen ad called with location:\nhere\n\nThe actual"},
    };
    for (const auto& [name, arguments, message] : cases) {
        host.debugLog.clear();
        host.game()->call(name, arguments);
        EXPECT_THAT(host.environment().config.get("testingMessage"), Optional(StartsWith(message)));
        EXPECT_THAT(host.debugLog, HasSubstr("Check overlay with location of:message"));
    }
    EXPECT_EQ(host.game()->call("isRewardedVideoAvailable"), true);
    EXPECT_TRUE(host.app.extensionCalls.empty());
}

TEST(DirectCalls, ElsewhereScoresAndAchievementsReachTheGameService) {
    HostFixture host({.settings = {{"ctx", "amazon"}, {"agc", "Achievements,Leaderboards"}},
                      .extensions = {{"sdk.gamecircle", ""}}});
    host.start();
    host.app.extensionCalls.clear();
    host.game()->call("submitScore", {"best", 12, ""});
    host.game()->call("displayScoreboard", {"best"});
    host.game()->call("grantAchievement", {"level 1"});
    host.game()->call("showAchievements");

    EXPECT_THAT(host.app.callsOf("sdk.gamecircle"),
                ElementsAre(R"(submitScore("best",12))", "showLeaderboards()",
                            StartsWith(R"(submitAchievement("level1")"), "showAchievements()"));
}

TEST(DirectCalls, TheRequestThatBringsUpTheRatingPromptShowsNoAdvert) {
    const auto* prompt =
        R"({"calls": {"areRatingConditionsMet": [{"answer": false}, {"answer": false}, {"answer": false}, {"answer": true}]}})";
    HostFixture host({.settings = {{"ctx", "amazon"}, {"vro", ""}, {"rat", "2"}, {"gsa", "true"}},
                      .extensions = {{"com.vro.intents", ""}, {"sdk.ratebox", prompt}}});
    const auto adverts = [&] { return host.app.callsOf("com.vro.intents").size(); };
    host.start();
    EXPECT_EQ(adverts(), 1U) << "the one at the game's start";
    host.game()->call("showAdvertisement", {"level"});
    EXPECT_EQ(adverts(), 1U);
    host.game()->call("showAdvertisement");
    EXPECT_EQ(adverts(), 2U);

    host.game()->send("customCommand", {"incrementRateBox"});
    EXPECT_EQ(adverts(), 2U);
    EXPECT_THAT(host.app.callsOf("sdk.ratebox"), Contains("incrementEventCount()").Times(4));
}

TEST(DirectCalls, AGameStateGoesRoundInOrder) {
    HostFixture host({.settings = {{"ctx", "amazon"}, {"var", "showAdOnMainMenu,true"}, {"qui", "true"}}});
    host.start();
    host.game()->call("reportGameState", {"main_menu"});
    EXPECT_THAT(host.debugLog,
                ContainsRegex("Game state is:main_menu\nshow advertisement:main_menu_auto_ad\n.*"
                              "location of:main_menu\nChecking Quicklaunch Manager\n.*"
                              "location of:showQuickLaunchSettingsOverlay\n"
                              "Passing the game state to GameServices of:Dummy Service"));
    host.debugLog.clear();
    host.game()->call("reportGameState", {"playing"});
    EXPECT_THAT(host.debugLog, Not(HasSubstr("show advertisement")));
}

TEST(DirectCalls, ARewardedVideoThatNobodyHasFails) {
    HostFixture host({.settings = {{"ctx", "amazon"}}});
    host.start();
    host.game()->call("requestRewardedVideo");
    host.app.frames();
    EXPECT_THAT(host.game()->notices, ElementsAre("qmSetPlatform", "rewardVideoFail"));
}

TEST(DirectCalls, InstalledPackagesAreReadAgainOnlyAfterADeactivation) {
    const auto* tools = R"({"calls": {"getInstalledPackages": [
        {"answer": "com.plain\tPlain\nair.com.quillmarsh.lanternmore\tMoor"}, {"answer": "com.later\tLater"}, {"fail": "denied"}]}})";
    HostFixture host({.extensions = {{"com.lobbet.wrappertools", tools}}});
    host.start();
    const auto installed = [&](const char* id) {
        return host.game()->call("isPackageInstalled", {id}).toFlag();
    };
    const auto leaveAndReturn = [&] {
        host.app.windows().setActive(false);
        host.app.windows().setActive(true);
    };

    EXPECT_TRUE(installed("com.plain"));
    EXPECT_FALSE(installed("air.com.plain"));
    EXPECT_TRUE(installed("com.quillmarsh.lanternmoor"));
    EXPECT_FALSE(installed("com.later"));
    leaveAndReturn();
    EXPECT_TRUE(installed("com.later"));

    leaveAndReturn();
    EXPECT_FALSE(installed("com.later"));
    host.controller().gameWrapper().installedPackages().addFakePackageId("com.fake");
    EXPECT_TRUE(installed("com.fake"));
}

TEST(DirectCalls, CoinsInitLogsInAndClaimsTheInstallReward) {
    test::TestServer server;
    server.on("/api/loginFromDevice", {R"({"auth_hash": "h", "username": "wren"})"});
    HostFixture host({.deployment = {{"coinsServer", server.url()}}});
    host.start();
    host.game()->call("coinsInit", {"moor", 4});
    host.app.settle();

    EXPECT_EQ(host.game()->call("coinsGetUsername"), "wren");
    EXPECT_EQ(server.requests("/api/getCurrencySchemas").size(), 1U);
    auto claims = server.requests("/api/grantAppInstall");
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_THAT(claims[0].parameters, IsSupersetOf({Pair("app_id", "moor"), Pair("game_id", "4")}));

    int failures = 0;
    const Value::Function onFailure = [&](const auto&) { return Value(++failures); };
    host.game()->call("coinsSpend", {"gold", 25, "hint", "button", nullptr, onFailure});
    host.app.settle();
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(server.requests(),
                Contains(Field(&test::TestServer::Request::parameters, Contains(Pair("amount", "25")))));
}

TEST(DirectCalls, AnAnswerReachesTheGameOnlyWhileItRuns) {
    test::TestServer server;
    server.on("/api/subscribe", {R"({"id": 3})"});
    HostFixture host({.deployment = {{"gameDataServer", server.url()}}});
    host.start();
    Value::List answers;
    const Value::Function keep = [&](const Value::List& given) {
        return answers.emplace_back(given.at(0).member("id"));
    };

    host.game()->call("gamedataSubscribeEmail", {"wren@example.org", "Wren", keep, keep});
    host.app.settle();
    EXPECT_THAT(answers, ElementsAre(3));

    host.game()->call("gamedataLogStat", {20, "offer", keep, keep});
    host.controller().quitGame();
    host.app.settle();
    EXPECT_THAT(test::statisticsAt(server), Contains("20:offer"));
    EXPECT_EQ(answers.size(), 1U);
}

} // namespace
} // namespace host
