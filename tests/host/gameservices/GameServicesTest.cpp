#include "host/EnvironmentFixture.h"
#include "host/gameservices/GameServices.h"

namespace host {
namespace {

using namespace testing;
using Texts = test::AppSetup::Texts;

constexpr auto LOOTSIE = "com.vro.LootsieExtension";
constexpr auto GOOGLE = "sdk.googleplaygames";
constexpr auto CIRCLE = "sdk.gamecircle";
constexpr auto TIMED_AWARD = R"(showAchievementFunctionKey("timer","default"))";

struct Host : test::EnvironmentFixture {
    explicit Host(Texts settings, Texts extensions = {})
        : EnvironmentFixture({.settings = std::move(settings), .extensions = std::move(extensions)}) {}

    void useEverything() {
        service.displayScoreboard("hiscore");
        service.submitScore("hiscore", 150.5, "extra");
        service.displayAchievements();
        service.grantAchievement("first");
        service.hideScoreboard();
        service.openOverlay();
        EXPECT_FALSE(service.hasAchievement("first"));
    }

    GameServices services{environment};
    IGameServicesAPI& service = services.current();
};

TEST(GameServices, AreChosenByPrecedenceAndAllWorkWithoutTheirExtension) {
    const std::pair<Texts, const char*> cases[] = {
        {{}, "Dummy Service"},
        {{{"lts", ""}}, "lootsie"},
        {{{"lts", ""}, {"goo", ""}}, "GooglePlayGameServices"},
        {{{"lts", ""}, {"goo", ""}, {"gsv", ""}}, "Dummy Service"},
        {{{"goo", ""}, {"gsv", ""}, {"agc", ""}}, "amazongamecircle"},
    };
    for (const auto& [settings, name] : cases) {
        Host host(settings);
        EXPECT_EQ(host.service.getName(), name);
        host.service.receiveGameState("main_menu");
        host.useEverything();
        host.app.advance(121'000);
    }
}

TEST(LootsieService, AwardsAtItsLocationAndKeepsItsKeyOutOfTheLogs) {
    Host host({{"lts", "id,k3y;location,topLeft"}}, {{LOOTSIE, ""}});
    host.service.receiveGameState("playing");
    host.service.receiveGameState("level_end");
    host.useEverything();
    EXPECT_THAT(host.takeCalls(LOOTSIE),
                ElementsAre(R"(initFunctionKey("k3y"))",
                            R"(showAchievementFunctionKey("levelComplete","topLeft"))",
                            "showWebViewFunctionKey()", "showWebViewFunctionKey()",
                            R"(showAchievementFunctionKey("first","topLeft"))"));
    EXPECT_TRUE(host.logged("Init Lootsie: "));
    EXPECT_FALSE(host.logged("k3y"));
}

TEST(LootsieService, OnlyAPositiveTimerOverridesTheDelay) {
    const std::pair<const char*, double> cases[] = {
        {"timer,5000ms", 5000}, {"timer,0", 120'000}, {"timer,-5", 120'000}, {"timer,soon", 120'000}};
    for (const auto& [setting, delay] : cases) {
        Host host({{"lts", setting}}, {{LOOTSIE, ""}});
        host.app.advance(delay - 50);
        EXPECT_THAT(host.takeCalls(LOOTSIE), ElementsAre("initFunctionKey(null)")) << setting;
        host.app.advance(delay + 100);
        EXPECT_THAT(host.takeCalls(LOOTSIE), ElementsAre(TIMED_AWARD, TIMED_AWARD)) << setting;
    }
}

TEST(LootsieService, APauseCostsTheTimeWaitedSoFar) {
    Host host({{"lts", "timer,1000"}}, {{LOOTSIE, ""}});
    host.app.advance(900);
    host.services.toggleTimer(false);
    host.app.advance(5000);
    host.services.toggleTimer(true);
    host.app.advance(900);
    EXPECT_THAT(host.takeCalls(LOOTSIE), Not(Contains(TIMED_AWARD)));
    host.services.toggleTimer(true);
    host.app.advance(150);
    EXPECT_THAT(host.takeCalls(LOOTSIE), ElementsAre(TIMED_AWARD));
}

TEST(LootsieService, GoesOnAwardingUnpausedOnceItIsReplaced) {
    Host host({{"lts", "timer,1000"}, {"goo", ""}}, {{LOOTSIE, ""}});
    host.services.toggleTimer(false);
    host.app.advance(1050);
    EXPECT_THAT(host.takeCalls(LOOTSIE), Contains(TIMED_AWARD));
}

TEST(GooglePlayGameService, ServesFromTheFirstMainMenuUntilTheSignInFails) {
    Host host({{"goo", "hiscore,abc"}}, {{GOOGLE, ""}});
    host.useEverything();
    EXPECT_THAT(host.takeCalls(GOOGLE), IsEmpty());
    EXPECT_THAT(host.lines, Contains(EndsWith(", but GooglePlay service is not supported")).Times(4));

    host.service.receiveGameState("main_menu");
    host.service.receiveGameState("main_menu");
    host.useEverything();
    EXPECT_THAT(host.takeCalls(GOOGLE),
                ElementsAre("isSupported()", "create()", "signIn()", R"(showLeaderboard("abc"))",
                            R"(submitScore("abc",150.5))", "showAchievements()", "unlockAchievement(null)"));
    EXPECT_THAT(host.lines,
                IsSupersetOf({"Score of:150.5 leaderboardId of:hiscore which maps to:abc on google.",
                              "AchievementId of:first which maps to:null on google."}));

    host.raise(GOOGLE, "signInFailed");
    host.service.receiveGameState("main_menu");
    host.useEverything();
    EXPECT_THAT(host.takeCalls(GOOGLE), IsEmpty());
}

TEST(AmazonGameCircleService, AsksForTheNamedFeaturesAndPassesIdsUnchanged) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "create([])"},
        {"only LEADERBOARDS", R"(create(["Leaderboards"]))"},
        {"whispersync,leaderboards,achievements", R"(create(["Achievements","Leaderboards","Whispersync"]))"},
    };
    for (const auto& [setting, creation] : cases) {
        Host host({{"agc", setting}}, {{CIRCLE, ""}});
        host.raise(CIRCLE, "serviceNotReady", "no account");
        EXPECT_THAT(host.lines, IsSupersetOf({"Gamecircle NOT READY", "no account"}));
        host.useEverything();
        EXPECT_THAT(host.takeCalls(CIRCLE),
                    ElementsAre(creation, "showLeaderboards()", R"(submitScore("hiscore",150))",
                                "showAchievements()", R"(submitAchievement("first",100))"));
    }
}

TEST(AmazonGameCircleService, ARefusalIsOnlyLogged) {
    const Host host({{"agc", "whispersync"}},
                    {{CIRCLE, R"({"calls": {"create": {"fail": "no Whispersync"}}})"}});
    EXPECT_EQ(host.service.getName(), "amazongamecircle");
    EXPECT_THAT(host.lines, Contains(HasSubstr("no Whispersync")));
}

} // namespace
} // namespace host
