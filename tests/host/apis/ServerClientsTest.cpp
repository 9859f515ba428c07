#include "common/Error.h"
#include "host/EnvironmentFixture.h"
#include "host/apis/QMCoinsAPI.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/apis/ReferralExtension.h"
#include "support/TestServer.h"

namespace host {
namespace {

using namespace testing;
using platform::Value;
using test::json;
using test::TestServer;
using Fields = std::map<std::string, std::string>;

struct GameData : Test {
    TestServer server;
    test::TestApp app{{.deployment = {{"gameDataServer", server.url()}}}};
    QMGameDataAPI api{app.runtime()};

    Fields lastSent() {
        app.settle();
        return server.requests().back().parameters;
    }
};

TEST_F(GameData, SendsNothingBeforeInit) {
    EXPECT_THAT([&] { api.logStat(1); }, ThrowsMessage<common::Error>(StrEq("GameData API not initialized")));
    EXPECT_THROW(api.subscribe("a@b"), common::Error);
    app.settle();
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GameData, SendsOptionalKeysOnlyWhenTheyHoldSomething) {
    api.init("game", "dev ice", "nook");
    api.logStat(8);
    app.settle();
    EXPECT_EQ(server.requests().at(0).method, "GET");
    EXPECT_EQ(server.requests().at(0).target,
              "/api/logStat?game_id=game&device=dev%20ice&context=nook&stat=8");

    api.logStat(6, "a/b?é\r\n");
    EXPECT_EQ(lastSent().at("data"), "a/b?é\r\n");
    api.subscribe("a+b&c@example.org");
    EXPECT_EQ(lastSent(), (Fields{{"game_id", "game"},
                                  {"device", "dev ice"},
                                  {"context", "nook"},
                                  {"email", "a+b&c@example.org"}}));
    api.subscribe("a@example.org", "Ann");
    EXPECT_EQ(lastSent().at("name"), "Ann");
    EXPECT_THAT(server.requests("/api/subscribe"), SizeIs(2));
}

TEST_F(GameData, CallsBackByTheKindOfAnswer) {
    const struct {
        TestServer::Answer answer;
        Matcher<test::Texts> outcomes;
    } cases[] = {
        {{R"({"ok":1})"}, ElementsAre(R"(success {"ok":1})")},
        {{"true"}, ElementsAre("success true")},
        {{R"({"error":"no"})"}, ElementsAre(R"(error {"error":"no"})")},
        {{R"({"error":null})"}, ElementsAre(R"(error {"error":null})")},
        {{"not json"}, IsEmpty()},
        {{.body = "{}", .status = 503}, ElementsAre(StartsWith(R"(error {"error":")"))},
        {{.body = "{   }", .delivery = TestServer::Answer::Delivery::CutShort},
         ElementsAre(StartsWith("error"))},
        {{"{}" + std::string(4'000'000, ' ')}, ElementsAre(StartsWith("error"))},
    };
    api.init("game", "device", "nook");
    for (const auto& row : cases) {
        server.on("/api/logStat", row.answer);
        test::Texts outcomes;
        api.logStat(
            20, "", [&](const Value& answer) { outcomes.push_back("success " + answer.toText()); },
            [&](const Value& details) { outcomes.push_back("error " + details.toText()); });
        api.logStat(21);
        app.settle();
        EXPECT_THAT(outcomes, row.outcomes) << row.answer.body.substr(0, 30);
    }
}

TEST_F(GameData, BooksTheRunningChildOnlyUnderAComboPicker) {
    api.init("main", "device", "nook");
    api.comboGameLoaded("child");
    EXPECT_EQ(api.gameId(), "main");
    api.init("main", "device", "nook", QMGameDataAPI::Mode::ComboGame);
    api.unloadComboGame();
    app.settle();
    EXPECT_THAT(server.requests(), IsEmpty());

    const auto stat = [](const char* game, const char* id, const char* data) {
        return IsSupersetOf({Pair("game_id", game), Pair("stat", id), Pair("data", data)});
    };
    api.comboGameLoaded("first");
    EXPECT_THAT(lastSent(), stat("main", "31", "first"));
    app.advance(5000);
    api.comboGameLoaded("second");
    EXPECT_THAT(lastSent(), stat("first", "31", "second"));
    app.advance(59'999);
    api.unloadComboGame();
    api.unloadComboGame();
    EXPECT_THAT(lastSent(), stat("main", "32", "second,59"));
    EXPECT_THAT(server.requests(), SizeIs(3));
}

struct Coins : Test {
    TestServer server;
    test::EnvironmentFixture host{{.deployment = {{"coinsServer", server.url()}}}};
    QMCoinsAPI coins{host.app.runtime()};

    void logIn(std::string answer =
                   R"({"auth_hash": "s3cret", "username": "Ann", "device_id": 42, "error": null})") {
        server.on("/api/loginFromDevice", {std::move(answer)});
        coins.loginFromDevice("pavi", 7);
        host.app.settle();
    }
};

TEST_F(Coins, DoesNothingThatNeedsAnAccountUntilALoginSucceeds) {
    for (const char* answer : {R"({"error": "who?", "auth_hash": "x"})", R"({"error": 0})", "garbage"}) {
        logIn(answer);
        EXPECT_FALSE(coins.loggedIn()) << answer;
    }
    const auto never = [](const Value&) { ADD_FAILURE(); };
    coins.grantCurrency({"gold", 1, "r", "t"}, never, never);
    coins.requestBalance();
    coins.getInstalledApps();
    coins.grantAppInstall("app");
    host.app.settle();
    EXPECT_THAT(server.requests(),
                Each(Field(&TestServer::Request::target, "/api/loginFromDevice?device=pavi")));
}

TEST_F(Coins, AnyAnswerButARefusalLogsInWithWhatItHolds) {
    const struct {
        const char* answer;
        const char* username;
        Fields balanceRequest;
    } cases[] = {
        {"{}", "", {{"device", ""}, {"auth", ""}}},
        {"[]", "", {{"device", ""}, {"auth", ""}}},
        {R"({"username": "Ann", "device_id": 42, "error": null})", "Ann", {{"device", "42"}, {"auth", ""}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer);
        const auto asked = server.requests("/api/balance").size();
        logIn(row.answer);
        EXPECT_TRUE(coins.loggedIn());
        EXPECT_EQ(coins.username(), row.username);
        ASSERT_THAT(server.requests("/api/balance"), SizeIs(asked + 1));
        EXPECT_EQ(server.requests("/api/balance").back().parameters, row.balanceRequest);
    }
}

TEST_F(Coins, ALoginFetchesTheAccountAndGrantsEachInstallOnce) {
    server.on("/api/balance", {R"([{"currency_id": 1, "amount": 10}, {"currency_id": 2, "amount": 3}, 5])"});
    server.on("/api/getInstalledApps", {R"({"a": {"app_id": "old"}})"});
    int changes = 0;
    coins.onBalanceChange = coins.onAppsChange = [&] { ++changes; };
    logIn();
    EXPECT_EQ(coins.username(), "Ann");
    EXPECT_EQ(server.requests("/api/balance").at(0).parameters,
              (Fields{{"device", "42"}, {"auth", "s3cret"}}));
    EXPECT_THAT(coins.apps(), ElementsAre("old"));
    EXPECT_EQ(changes, 2);

    server.on(
        "/api/grantAppInstall",
        {R"({"apps": [{"app_id": "old"}, {"app_id": "new"}], "balance": [{"currency_id": 1, "amount": 60}]})"});
    coins.grantAppInstall("old");
    coins.grantAppInstall("new");
    host.app.settle();
    ASSERT_THAT(server.requests("/api/grantAppInstall"), SizeIs(1));
    EXPECT_EQ(server.requests().back().parameters,
              (Fields{{"device", "42"}, {"auth", "s3cret"}, {"app_id", "new"}, {"game_id", "7"}}));
    EXPECT_THAT(coins.apps(), ElementsAre("old", "new"));
    EXPECT_EQ(Value(coins.balance()), json(R"({"1": 60, "2": 3})"));

    server.on("/api/getInstalledApps", {R"("none")"});
    coins.getInstalledApps();
    host.app.settle();
    EXPECT_THAT(coins.apps(), SizeIs(2));
}

TEST_F(Coins, ATransferRefreshesTheBalanceWhateverItsOutcome) {
    logIn();
    server.on("/api/grantCurrency", {R"({"done": true})"});
    test::Texts outcomes;
    const auto note = [&](std::string kind) {
        return [&outcomes, kind](const Value& value) { outcomes.push_back(kind + value.toText()); };
    };
    coins.grantCurrency({"gold", 5, "level won", "end"}, note("granted"), note("refused"));
    host.app.settle();
    coins.spendCurrency({"gold", 2, "hint", "tap"}, note("spent"), note("refused"));
    host.app.settle();

    EXPECT_THAT(outcomes, ElementsAre(R"(granted{"done":true})",
                                      AllOf(StartsWith("refused"), Not(HasSubstr("s3cret")))));
    EXPECT_EQ(server.requests("/api/grantCurrency").at(0).parameters, (Fields{{"device", "42"},
                                                                              {"auth", "s3cret"},
                                                                              {"currency", "gold"},
                                                                              {"amount", "5"},
                                                                              {"reason", "level won"},
                                                                              {"trigger", "end"},
                                                                              {"game_id", "7"}}));
    EXPECT_THAT(server.requests("/api/spendCurrency"), SizeIs(1));
    EXPECT_THAT(server.requests("/api/balance"), SizeIs(3));
    EXPECT_FALSE(host.logged("s3cret"));
}

TEST_F(Coins, FormatsAmountsByTheSchemas) {
    server.on("/api/getCurrencySchemas", {R"([{"currency": "gold", "prefix": "$", "suffix": "g"}])"});
    coins.getCurrencySchemas();
    host.app.settle();
    EXPECT_EQ(coins.formatCurrency("gold", "12"), "$12g");
    EXPECT_EQ(coins.formatCurrency("tin", "12"), "12");
}

struct InstallReports : Test {
    static constexpr auto EXTENSION = "com.vro.extensions.referral";
    static constexpr auto OURS = "/api/logInstall";
    static constexpr auto APPEBEE = "/web_services/google_play_notification.php";

    TestServer server;
    test::TempDir storage;

    /// One start of the app. Gives the extension's own log.
    std::string start(const std::string& calls) {
        test::TestApp app({.deployment = {{"gameDataServer", server.url()}, {"appebeeServer", server.url()}},
                           .extensions = {{EXTENSION, R"({"calls": {)" + calls + "}}"}},
                           .storageFolder = storage.folder()});
        ReferralExtension referral(app.runtime());
        referral.setLoggingEnabled(true);
        referral.run("google play");
        app.settle();
        EXPECT_EQ(app.callsOf(EXTENSION).at(1), "init()");
        return referral.getLog();
    }
};

TEST_F(InstallReports, TheFixedFieldsAreEncodedOnceMoreThanTheReferral) {
    start(R"j("getPackageName": {"answer": "com.app"}, "getDeviceID": {"answer": "d(1)!"},
             "getReferralTag": {"answer": "null"},
             "getReferral": {"answer": ["raw_referrer", "a=1&b=é", "utm", "x y"]})j");
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests(OURS).at(0).method, "POST");
    EXPECT_EQ(server.requests(OURS).at(0).parameters, (Fields{{"package_name", "com.app"},
                                                              {"device_id", "d(1)!"},
                                                              {"referral_tag", ""},
                                                              {"referral_data", "a%3D1%26b%3D%C3%A9"},
                                                              {"context", "google%20play"},
                                                              {"ref_raw_referrer", "a=1&b=é"},
                                                              {"ref_utm", "x y"}}));
}

TEST_F(InstallReports, FailedNativeCallsAreReportedByTheirFallbacks) {
    start(R"("getPackageName": {"fail": 1}, "getDeviceID": {"fail": 1}, "getReferralTag": {"fail": 1},
             "getReferral": {"answer": "no list"})");
    EXPECT_EQ(server.requests(OURS).at(0).parameters, (Fields{{"package_name", "unknown(2)"},
                                                              {"device_id", "x100000-00000000"},
                                                              {"referral_tag", "unknown(2)"},
                                                              {"referral_data", ""},
                                                              {"context", "google%20play"},
                                                              {"ref_transmitted", "false"}}));
}

TEST_F(InstallReports, EachGoesOutAtEveryStartUntilItIsAccepted) {
    for (const TestServer::Answer& refusal : {TestServer::Answer{"True"}, {"true\n"}, {"true", 500}}) {
        server.on(OURS, refusal);
        EXPECT_THAT(start(R"("getReferralTag": {"answer": "other"})"),
                    HasSubstr("Referral tag mismatch: other vs appebee for appebee"));
    }
    EXPECT_THAT(server.requests(APPEBEE), IsEmpty());

    server.on(OURS, {"true"});
    server.on(APPEBEE, {"whatever"});
    const std::string referred = R"("getReferralTag": {"answer": "appebee"})";
    start(referred);
    EXPECT_THAT(start(referred), HasSubstr("Already transmitted succesfully"));
    EXPECT_THAT(server.requests(OURS), SizeIs(4));
    EXPECT_THAT(server.requests(APPEBEE), SizeIs(1));
}

TEST_F(InstallReports, WithoutTheExtensionNothingIsReported) {
    test::TestApp app({.deployment = {{"gameDataServer", server.url()}}});
    ReferralExtension referral(app.runtime());
    referral.run("nook");
    app.settle();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(referral.getDeviceID(), "x0000000-00000000");
    EXPECT_EQ(referral.getPackageName(), "unknown(1)");
    EXPECT_EQ(referral.getReferral(), std::nullopt);

    referral.log({"unheard"});
    referral.setLoggingEnabled(true);
    for (const char* word : {"one", "two", "three"}) {
        referral.log({"line", word});
    }
    EXPECT_EQ(referral.getLog(2), "line two\nline three");
    EXPECT_EQ(referral.getLog(), "line two\nline three");
}

} // namespace
} // namespace host
