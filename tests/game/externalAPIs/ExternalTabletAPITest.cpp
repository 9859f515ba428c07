/*
 * Checks the adapter that links the game to a host application, in both directions. Bridge wires
 * the game's services, the adapter and a fake host together; a handshake opens the link, after
 * which game commands become host calls and host notices become game actions or changed variables.
 * Before the handshake, commands go nowhere. The host writes down what it hears and take empties
 * that list, so each expectation covers the traffic since the previous take. The EmailForm tests
 * add a local web server, which receives the subscriptions that the saveEmail command sends.
 */
#include "game/FakeHost.h"
#include "game/GameFixture.h"
#include "game/externalAPIs/ExternalTabletAPI.h"
#include "game/externalAPIs/GameRoot.h"
#include "game/qmgameapi/ProtocolClass.h"
#include "game/qmgameapi/QMGameAPI.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The adapter waits for gameLoaded before it calls startup, so `loaded` lets a test hold the start
// back and `startups` shows whether it happened.
struct Root : GameRoot {
    bool gameLoaded() const override { return loaded; }
    void startup() override { ++startups; }

    bool loaded = true;
    int startups = 0;
};

/// The adapter between the game's services and a host that has not shaken hands yet.
struct Bridge : test::GameFixture {
    explicit Bridge(const std::string& server = "")
        : GameFixture(test::configurationOf(), "<scenes/>", {.deployment = {{"gameDataServer", server}}}) {
        // Runs after all members exist, which matters because the adapter is given both api and
        // root.
        services.externalAPI.addAPI(std::make_shared<ExternalTabletAPI>(services, api, *root));
        for (const char* name :
             {"grantAchievement", "reportGameState", "showAdvertisement", "gamedataLogStat", "submitScore",
              "displayScoreboard", "showRewardScreen", "showShopScreen", "showMorePocketChangeGames"}) {
            // In the expected traffic, calls to names offered by the host appear plain, and the
            // others carry a leading `!`.
            host.offer(name);
        }
    }

    void connect() {
        host.shakeHands();
        // Drops the traffic of the handshake, so that a following send returns what its own
        // command caused.
        host.take();
    }

    /// What the host hears of a command.
    Texts send(const std::string& command) {
        actions.doAction("externalAPICall," + command);
        return host.take();
    }

    std::string show(std::string_view text) const { return services.utility.replaceText(text); }

    std::shared_ptr<Root> root = std::make_shared<Root>();
    // The order of these members matters: protocolClass is built from api, and host from the table
    // of protocolClass.
    QMGameAPI api{app.runtime().log()};
    ProtocolClass protocolClass{api, app.runtime().scheduler().scope()};
    test::FakeHost host{protocolClass.table()};
};

TEST(ExternalTabletAPI, TakesTheHostsValuesAndStartsTheGameWhenItIsReady) {
    Bridge game;
    // The host knows one of the variables it will be asked for and answers the rest with an empty
    // value, which must not overwrite what the game has.
    game.host.offer("getConfigVariable", [](const Value::List& name) {
        return name.at(0) == Value("showCobblefen") ? "yes" : Value();
    });
    game.host.offer("getFilePath", [](const Value::List&) { return "app-storage:/copy"; });
    game.actions.doAction("setVar,showStartAd,true;setVar,cheatsOn,true;setVar,showLanternmoor,mine");
    EXPECT_FALSE(game.state.allowResize);
    // The command is dropped, not queued: the exact list of traffic after the handshake has no
    // quit request in it.
    EXPECT_THAT(game.send("quitGame"), IsEmpty());
    EXPECT_EQ(game.services.externalAPI.resolveUpdatePath("test/0.pak"), "test/0.pak");

    game.host.shakeHands();
    // The order is part of the contract: the start advert first, then the questions about
    // variables, and the ready message last.
    EXPECT_THAT(game.host.take(),
                ElementsAre(R"(showAdvertisement("",""))", R"(getConfigVariable("showLanternmoor"))",
                            R"(getConfigVariable("showCobblefen"))",
                            R"(getConfigVariable("showGiftizButtons"))", "!qmGameReady()"));
    EXPECT_EQ(game.root->startups, 1);
    // cheatsOn was set to true above, and the handshake turns it off. showLanternmoor keeps `mine`
    // because the host had no answer, while showCobblefen takes the host's `yes`.
    EXPECT_EQ(game.show("{playerName} {platform} {cheatsOn} {showLanternmoor} {showCobblefen}"),
              "Guest nook false mine yes");
    EXPECT_TRUE(game.state.get("showQuitButtons").isTrue());
    EXPECT_TRUE(game.state.get("showMoreGamesButtons").isFalse());

    // Before the handshake the same path came back unchanged; now the host is asked and its answer
    // is used.
    EXPECT_EQ(game.services.externalAPI.resolveUpdatePath("test/0.pak"), "app-storage:/copy");
    EXPECT_THAT(game.host.take(),
                ElementsAre(R"(getFilePath("test/0.pak"))", R"(!qmLog("loading:app-storage:/copy"))"));
}

TEST(ExternalTabletAPI, PollsUntilTheGameHasLoadedButNotForEver) {
    // After 350 ms the adapter is still waiting and starts the game once it has loaded. After
    // 1,000,050 ms it has given up, and loading comes too late.
    for (const auto& [wait, startups] : {std::pair(350.0, 1), std::pair(1'000'050.0, 0)}) {
        Bridge game;
        // At one frame a second the long wait takes about a thousand frames.
        game.app.runtime().scheduler().setFrameRate(1);
        game.root->loaded = false;
        game.connect();
        game.app.advance(wait);
        EXPECT_EQ(game.root->startups, 0);
        game.root->loaded = true;
        game.app.advance(1000);
        EXPECT_EQ(game.root->startups, startups);
    }
}

TEST(ExternalTabletAPI, TurnsCommandsIntoProtocolTraffic) {
    // Missing and odd arguments have fixed results: a second size left out of showAd is sent as
    // null, 12.9 is cut to 12 and `abc` counts as 0. A promo command logs a statistic only for an
    // offer that belongs to it, so executeThimbledalePromo with winOffer sends just the custom
    // command. Unknown to the host, saveGame sends nothing.
    const std::pair<const char*, Texts> cases[] = {
        {"naturalWin", {R"(grantAchievement("naturalWin"))"}},
        {"awardAchievement,first", {R"(grantAchievement("first"))"}},
        {"reportGameState,playing",
         {R"(!qmLog("report game state:playing"))", R"(reportGameState("playing"))"}},
        {"reportGameState,paused", {R"(!qmLog("report game state:paused"))"}},
        {"moreGames", {"!qmRequestShowMoreGames()"}},
        {"quitGame", {"!qmRequestQuitGame()"}},
        {"changeProfile", {"!qmChangeProfile()"}},
        {"show3rdPartyAd", {R"(showAdvertisement("undefined",""))"}},
        {"showAd,100,20.5", {"!qmShowAd(100,20.5)"}},
        {"showAd,100", {"!qmShowAd(100,null)"}},
        {"removeAd", {"!qmRemoveAd()"}},
        {"showNextAd", {"!qmShowNextAd()"}},
        {"openAppPurchasePage,a.b", {R"(!openAppPurchasePage("a.b"))"}},
        {"customCommand,x", {R"(!customCommand("x"))"}},
        {"trackStat,12.9", {R"(gamedataLogStat(12,"",null,null))"}},
        {"trackStat,abc", {R"(gamedataLogStat(0,"",null,null))"}},
        {"showThimbledalePromo,winOffer",
         {R"(gamedataLogStat(21,"",null,null))", R"(!customCommand("showThimbledalePromo"))"}},
        {"executeThimbledalePromo,storyOfferExecute",
         {R"(gamedataLogStat(25,"",null,null))", R"(!customCommand("executeThimbledalePromo"))"}},
        {"executeThimbledalePromo,winOffer", {R"(!customCommand("executeThimbledalePromo"))"}},
        {"autoSubmitScore", {R"(submitScore("na",70.5,""))"}},
        {"submitLeaderboardScore,top", {R"(submitScore("top",70,""))", R"(displayScoreboard("top"))"}},
        {"showLeaderboard,top", {R"(displayScoreboard("top"))"}},
        {"showRewardsScreen", {"showRewardScreen()"}},
        {"showShopScreen", {"showShopScreen()"}},
        {"showMorePocketChangeGames", {"showMorePocketChangeGames()"}},
        {"saveGame,x", {}},
    };
    Bridge game;
    game.connect();
    // The fraction tells the two score commands apart: autoSubmitScore sends 70.5,
    // submitLeaderboardScore sends 70.
    game.state.score = 70.5;
    for (const auto& [command, traffic] : cases) {
        EXPECT_EQ(game.send(command), traffic) << command;
    }
}

TEST(ExternalTabletAPI, ShowsAnAdvertAfterEverySoManyLevels) {
    // Levels count from 0, so an advert is due when level + 1 is divisible by the rate: a rate of
    // 2 gives levels 1, 3, 5 and 7. Switching showLevelAds on gives 2, 5 and 8, a rate of 3. A
    // rate of 0 or one that is no number gives none. The settings add up, because all rows share
    // one game.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"setVar,showLevelAds,true", "258"},
        {"setVar,showAdRate,2", "1357"},
        {"setVar,showAdRate,1", "012345678"},
        {"setVar,showAdRate,0", ""},
        {"setVar,showAdRate,often", ""},
    };
    Bridge game;
    game.connect();
    for (const auto& [setting, expected] : cases) {
        game.actions.doAction(setting);
        std::string levels;
        for (int level = 0; level < 9; ++level) {
            game.state.currentLevel = level;
            levels += game.send("checkLevelAds").empty() ? "" : std::to_string(level);
        }
        EXPECT_EQ(levels, expected) << setting;
    }
}

TEST(ExternalTabletAPI, TurnsNoticesIntoActions) {
    const std::pair<const char*, Texts> cases[] = {
        {"qmwGamePausing", {"saved", "pauseGame", "stopMusic", "stopSounds"}},
        {"qmwGameResumed", {"resumeGame", "resumeMusic"}},
        {"qmwGameQuitting", {"stopMusic", "stopSounds"}},
        {"qmwMoreGamesShowing", {}},
        {"qmUserPressedBackButton", {"showMainMenu"}},
    };
    Bridge game;
    game.connect();
    game.record({"pauseGame", "resumeGame", "stopMusic", "stopSounds", "resumeMusic", "showMainMenu",
                 "quitSurvival"});
    // Saves go into the same list as the actions, which makes their order visible: on pausing,
    // progress is saved before anything is stopped.
    const auto saves =
        game.state.saving.connect([&](const std::string&) { game.recorded.emplace_back("saved"); });
    for (const auto& [notice, actions] : cases) {
        game.host.notify(notice);
        // The exchange empties the list, so the next notice starts from nothing.
        EXPECT_EQ(std::exchange(game.recorded, {}), actions) << notice;
    }

    // The back button depends on the current screen. Between them, these two lead to quitSurvival,
    // showMainMenu and one request to the host to quit.
    for (const char* screen : {"survival", "root"}) {
        game.state.currentMenuScreen = screen;
        game.host.notify("qmUserPressedBackButton");
    }
    EXPECT_THAT(game.recorded, ElementsAre("quitSurvival", "showMainMenu"));
    // take covers everything since connect, so none of the notices above sent the host any
    // traffic.
    EXPECT_THAT(game.host.take(), ElementsAre("!qmRequestQuitGame()"));

    game.host.game->set("platform", "ark");
    game.host.game->set("playerName", "Wren");
    // Each notice refreshes its own value: the new player name is already set, but it shows only
    // after qmProfileChanged.
    game.host.notify("qmSetPlatform");
    EXPECT_EQ(game.show("{platform} {playerName}"), "ark Guest");
    game.host.notify("qmProfileChanged");
    EXPECT_EQ(game.show("{playerName}"), "Wren");
}

TEST(EmailForm, SubscribesOnceAndThanksAtOnce) {
    test::TestServer server;
    server.on("/api/subscribe", {R"({"ok": true})"});
    Bridge game(server.url());
    game.connect();
    game.record({"updateToVariable"});
    // The name contains `&` and `=`, which would break the query apart if they were not escaped.
    game.actions.doAction("setVar,userEmail,a@b.c;setVar,userName,W&r=en");
    game.send("saveEmail");
    // The thanks stand in both fields before the server has answered, since settle comes later.
    EXPECT_EQ(game.show("{userEmail} {userName}"), "Thank You! Thank You!");
    game.app.settle();
    // The fields now hold the thanks and no new input, so this sends nothing; the server sees two
    // requests for three commands.
    game.send("saveEmail");
    game.actions.doAction("setVar,userEmail,d@e.f;setVar,userName,");
    game.send("saveEmail");
    game.app.settle();

    EXPECT_EQ(game.show("{userEmail}"), "Thank You!");
    EXPECT_EQ(game.recorded.size(), 2);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].target,
              "/api/subscribe?game_id=com.quillmarsh.test&email=a%40b.c&name=W%26r%3Den&context=nook");
    EXPECT_EQ(server.requests()[1].target,
              "/api/subscribe?game_id=com.quillmarsh.test&email=d%40e.f&context=nook");
}

TEST(EmailForm, GivesBackWhatWasTypedWhenTheSubscriptionFails) {
    using Answer = test::TestServer::Answer;
    test::TestServer server;
    // Besides a missing or dead server, an answer counts as a failure if its status is an error,
    // if it does not confirm success, if it is not JSON, or if it breaks off early. An HTTP
    // success alone is not enough.
    const std::pair<std::string, Answer> cases[] = {
        {"", {}},
        {test::TestServer::deadUrl(), {}},
        {server.url(), {"{}", 500}},
        {server.url(), {R"({"error": "no such address"})"}},
        {server.url(), {"<html>Sign in to this network</html>"}},
        {server.url(), {.body = R"({"ok": true})", .delivery = Answer::Delivery::CutShort}},
    };
    for (const auto& [address, answer] : cases) {
        server.on("/api/subscribe", answer);
        Bridge game(address);
        game.connect();
        game.record({"updateToVariable"});
        game.actions.doAction("setVar,userEmail,a@b.c;setVar,userName,Wren");
        game.send("saveEmail");
        game.app.settle();
        game.app.frames();
        EXPECT_EQ(game.show("{userEmail} {userName}"), "a@b.c Wren") << address << answer.body;
        // The fields are refreshed twice, once for the thanks and once when the typed text
        // returns.
        EXPECT_EQ(game.recorded.size(), 2);
    }
}

TEST(EmailForm, KeepsWhatThePlayerTypedMeanwhile) {
    Bridge game(test::TestServer::deadUrl());
    game.connect();
    // The name is replaced after the thanks appeared and before the failure is known, so only the
    // email is put back and Robin stays.
    game.actions.doAction(
        "setVar,userEmail,a@b.c;setVar,userName,Wren;externalAPICall,saveEmail;setVar,userName,Robin");
    game.app.settle();
    EXPECT_EQ(game.show("{userEmail} {userName}"), "a@b.c Robin");
}

} // namespace
} // namespace game
