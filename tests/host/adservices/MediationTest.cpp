/*
 * Drives the interstitial manager with fake providers and reads off which networks it asks, in
 * what order. Mediation::start() sets the server's weights, builds a new host and registers the
 * providers; show() then makes requests and returns the names that were reached. The providers
 * write to one shared list, so a failed request and its backups appear as one sequence. The server
 * lives through several starts of a test, so its requests add up while the host begins afresh.
 */
#include "host/adservices/AdsFixture.h"
#include "support/TestServer.h"

#include <fmt/format.h>

#include <deque>

namespace host {
namespace {

using namespace testing;
using test::Texts;
using Settings = test::AppSetup::Texts;

/// A provider that notes what it is asked, and does as the test has set it up to.
struct Provider : IntersitialAdBase {
    // Registers itself with the manager while being built, so a provider must keep its address
    // from then on.
    Provider(IntersitialAdManager& mediation, std::string name, Texts& requests)
        : IntersitialAdBase(mediation, std::move(name)), asked(requests) {
        enlist();
    }

    void showAd(const std::string& location) override {
        asked.push_back(networkName());
        lastLocation = location;
        // The failure is reported from inside showAd(), so the backups run nested in the first
        // call. The whole chain is in `asked` by the time the manager's showAd() returns.
        if (fails) {
            mediation().showBackupAd();
        }
    }
    void showRewardedVideo() override { asked.push_back("video " + networkName()); }
    bool isRewardedVideoAvailable() const override { return hasVideo; }
    void receiveGameState(const std::string& state) override { states.push_back(state); }

    Texts& asked;
    Texts states;
    std::string lastLocation;
    bool fails = false;
    bool hasVideo = false;
};

struct Mediation : Test {
    /// Starts a run with providers of those names, and has the server answer with `weights`.
    void start(const Texts& names, test::TestServer::Answer weights = {.status = 404},
               Settings settings = {}) {
        // The answer has to be in place before the providers are built, as registering the first
        // of them already makes the manager ask for its weights.
        server.on("/api/network", std::move(weights));
        // The old providers refer to the old manager, which host.emplace() destroys, so they must
        // go first.
        providers.clear();
        asked.clear();
        host.emplace(test::AppSetup{.settings = std::move(settings),
                                    .deployment = {{"gameDataServer", server.url()}},
                                    .extensions = {{"sdk.analytics", ""}, {"com.vro.intents", ""}}});
        for (const std::string& name : names) {
            providers.emplace_back(host->mediation, name, asked);
        }
        // Lets the answer with the weights arrive, so that tests can read its log lines or draw by
        // it at once.
        host->app.settle();
    }

    /// The providers that `requests` requests have reached.
    Texts show(int requests = 1) {
        for (int request = 0; request < requests; ++request) {
            host->mediation.showAd("here");
        }
        // Hands over the names and leaves the list empty, so the next call counts from zero.
        return std::exchange(asked, {});
    }

    void failEverywhere() {
        for (Provider& provider : providers) {
            provider.fails = true;
        }
    }

    // The order of these members sets the order of destruction: providers go first, then the list
    // they write to, the host whose manager they use, and last the server.
    test::TestServer server;
    std::optional<test::AdsFixture> host;
    Texts asked;
    // A deque, because growing it at the end leaves the existing providers where they are; a
    // vector would move them.
    std::deque<Provider> providers;
};

TEST_F(Mediation, AsksForItsWeightsOnceAtItsFirstUse) {
    start({"a", "b"});
    show();
    host->app.settle();
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].target, "/api/network?c=nook&o=unknown&p=com.quillmarsh.test&d=unknown");

    // Without providers nothing has used the manager yet, so the count of requests stays at the
    // one from the first run. The request goes out with show(), after the screen has been
    // measured, and so carries "portrait" instead of "unknown".
    start({});
    EXPECT_THAT(server.requests(), SizeIs(1));
    host->environment.screen.measure();
    show();
    host->mediation.showBackupAd();
    host->app.settle();
    EXPECT_EQ(server.requests().at(1).parameters.at("o"), "portrait");
    EXPECT_THAT(host->lines, IsSupersetOf({"No Ad Providers Available", "error receiving json data"}));
    EXPECT_FALSE(host->logged("backup"));
}

// The first requests are dropped until their number reaches "ask"; with 2.5 three are dropped, and
// two of the five get through. "qui" demands at least one skip and the larger of the two counts,
// but an "ask" that is no number skips nothing, even with "qui".
TEST_F(Mediation, SkipsTheFirstRequests) {
    const std::pair<Settings, std::size_t> cases[] = {
        {{}, 0},
        {{{"ask", "2"}}, 2},
        {{{"ask", "2.5"}}, 3},
        {{{"qui", "true"}}, 1},
        {{{"qui", "true"}, {"ask", "0"}}, 1},
        {{{"qui", "true"}, {"ask", "3"}}, 3},
        {{{"qui", "true"}, {"ask", "many"}}, 0},
    };
    for (const auto& [settings, skipped] : cases) {
        start({"a"}, {"{}"}, settings);
        EXPECT_THAT(show(5), SizeIs(5 - skipped)) << PrintToString(settings);
    }
}

// With "vro" set, the request goes to the com.vro.intents extension instead of the providers. The
// first one falls to the skip count, the second to the switch in the device's record, and the
// third gets through. Rewarded videos are still looked up among the providers.
TEST_F(Mediation, ThePartnerGetsWhatPassesTheSkipCountAndTheRemoteSwitch) {
    start({"admob"}, {"{}"}, {{"vro", ""}, {"ask", "1"}});
    // A reference into the live record, so the changes below take effect at the next request
    // without a flush.
    auto& record = host->stores.prefetch("d", "p", "desktop").data();
    show();
    record["air.com.quillmarsh.test_disableAds"] = "true";
    show();
    EXPECT_THAT(host->takeCalls("com.vro.intents"), IsEmpty());
    EXPECT_THAT(host->lines, Contains("Ads disabled by the power of the dragon!"));

    record["air.com.quillmarsh.test_disableAds"] = "false";
    EXPECT_THAT(show(), IsEmpty());
    EXPECT_THAT(host->takeCalls("com.vro.intents"), ElementsAre("showAd()"));
    providers[0].hasVideo = true;
    EXPECT_TRUE(host->mediation.isRewardedVideoAvailable());
}

// A quarter of the draws land on "default" and pass to the second list, where chartboost has the
// whole weight: about 500 of 2000. The bounds lie about four standard deviations (19.4) from that,
// so a chance failure is rare. A registered network without a weight isn't drawn.
TEST_F(Mediation, DrawsByWeightAndPassesTheDefaultShareOn) {
    start({"first", "admob", "chartboost"}, {R"({
        "packageNetworkWeights": [{"network": "admob", "weight": 3}, {"network": "default", "weight": 1}],
        "defaultNetworkWeights": [{"network": "chartboost", "weight": 1}]})"});
    const Texts shown = show(2000);
    EXPECT_THAT(shown, Contains("chartboost").Times(AllOf(Gt(420), Lt(580))));
    EXPECT_THAT(shown, Not(Contains("first")));
}

// A weight turns into a number of entries: 0.1 gives 1, 2.5 gives 3, and 100 is the most. Numbers
// in strings count, while zero, negative and other values give none. The network "absent" adds
// nothing to the count, as no provider has that name.
TEST_F(Mediation, RoundsWeightsUpAndCapsThem) {
    const std::pair<const char*, int> cases[] = {{"0.1", 1},     {"2.5", 3},    {R"("4")", 4}, {"250", 100},
                                                 {"1e300", 100}, {"0", 0},      {"-3", 0},     {"null", 0},
                                                 {"true", 0},    {R"("x")", 0}, {"[2]", 0}};
    for (const auto& [weight, count] : cases) {
        start({"a"}, {fmt::format(R"({{"packageNetworkWeights": [{{"network": "a", "weight": {}}},
                                     {{"network": "absent", "weight": 9}}]}})",
                                  weight)});
        EXPECT_THAT(host->lines, Contains(fmt::format("Private Weights Count:{}", count))) << weight;
    }
}

TEST_F(Mediation, FallsBackToTheModeAndThenToTheFirstProvider) {
    const std::string allOnB = R"([{"network": "b", "weight": 1}])";
    std::string huge = R"({"network": "b", "packageNetworkWeights": [)";
    // Built so that the list would choose b if it were accepted. The answer admob shows that a
    // text of this size is treated like a failed request.
    while (huge.size() < 2'000'000) {
        huge += R"({"network": "b", "weight": 100},)";
    }
    // An unusable answer leaves the mode at admob, while a readable object without "network" leads
    // to the first provider. Usable weights go before the mode. One bad part discards them all: a
    // default list that is a number, or a stray 7 among the entries, brings back the mode's
    // network c.
    const std::pair<test::TestServer::Answer, const char*> cases[] = {
        {{.status = 500}, "admob"},
        {{"garbage"}, "admob"},
        {{"[1]"}, "admob"},
        {{huge + "{}]}"}, "admob"},
        {{"{}"}, "first"},
        {{R"({"network": "b"})"}, "b"},
        {{R"({"network": "absent"})"}, "first"},
        {{R"({"network": "b", "packageNetworkWeights": []})"}, "b"},
        {{R"({"network": "b", "defaultNetworkWeights": []})"}, "first"},
        {{R"({"network": "b", "packageNetworkWeights": [{"network": "default", "weight": 1}]})"}, "first"},
        {{R"({"network": "c", "packageNetworkWeights": )" + allOnB + "}"}, "b"},
        {{R"({"network": "c", "defaultNetworkWeights": 7, "packageNetworkWeights": )" + allOnB + "}"}, "c"},
        {{R"({"network": "c", "packageNetworkWeights": [{"network": "b", "weight": 1}, 7]})"}, "c"},
    };
    for (const auto& [answer, chosen] : cases) {
        start({"first", "admob", "b", "c"}, answer);
        EXPECT_EQ(show(4), Texts(4, chosen)) << answer.body.substr(0, 120);
    }
}

// The first choice ignores the weights, so a and b are asked although only c has one. Once a and b
// fail, their requests are passed to c, and each of the 60 ends there exactly once.
TEST_F(Mediation, InTheModeAllOnlyTheBackupsFollowTheWeights) {
    start({"a", "b", "c"},
          {R"({"network": "all", "packageNetworkWeights": [{"network": "c", "weight": 1}]})"});
    EXPECT_THAT(show(60), IsSupersetOf({"a", "b", "c"}));
    providers[0].fails = providers[1].fails = true;
    EXPECT_THAT(show(60), Contains("c").Times(60));
}

TEST_F(Mediation, ABackupDrawsAmongTheNetworksThatHaveNotFailed) {
    start({"a", "b", "c"}, {R"({"packageNetworkWeights": [{"network": "a", "weight": 2},
          {"network": "b", "weight": 1}, {"network": "c", "weight": 1}]})"},
          {{"ana", "T"}});
    host->analytics.start();
    // Drops the calls made so far, so that the check below sees just those of the one request. It
    // finds a single view, for the network asked first: backups aren't tracked.
    host->takeCalls("sdk.analytics");
    failEverywhere();
    const Texts tried = show();
    EXPECT_THAT(tried, UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(host->mediation.failedNetworks(), tried);
    EXPECT_THAT(providers, Each(Field(&Provider::lastLocation, "here")));
    EXPECT_EQ(host->lines.back(), "no more backup ad providers.");
    EXPECT_THAT(host->takeCalls("sdk.analytics"),
                ElementsAre(R"(trackView("T","AdCalled-)" + tried[0] + "\")"));
}

// The failed fetch leaves the mode at admob, which isn't registered, so "only" stands in for it
// each time. One request and five backups make six calls, and the next request starts a new count.
TEST_F(Mediation, ARequestEndsAfterFiveBackups) {
    start({"only"});
    failEverywhere();
    EXPECT_EQ(show(), Texts(6, "only")) << "the drawn name is never the failed one";
    EXPECT_EQ(host->lines.back(), "Unable to show an ad");
    EXPECT_THAT(show(), SizeIs(6));
}

TEST_F(Mediation, WhenEveryDrawHasFailedItWalksTheRegistryPastTheModesNetwork) {
    // Two providers always swap, so the first one registered stands where the walk begins.
    start({"other", "admob"});
    failEverywhere();
    EXPECT_THAT(show(), ElementsAre("admob", "other"));

    start({"admob", "other"});
    failEverywhere();
    // Here admob stands where the walk begins. It is passed over without being asked again, but is
    // noted as failed a second time.
    EXPECT_THAT(show(), ElementsAre("admob"));
    EXPECT_THAT(host->lines, Contains("This the primary network.  Selecting another."));
    EXPECT_THAT(host->mediation.failedNetworks(), ElementsAre("admob", "admob"));
}

// The setting is a list split at commas and matched by whole names: "level" brings no advert
// although "level_end" begins with it. The advert's location is the state with "_autoAd" added.
TEST_F(Mediation, ListedStatesBringAnAdvertAndAllReachEveryProvider) {
    start({"admob", "b"}, {.status = 404}, {{"gta", "level_end,game_end"}});
    host->mediation.receiveGameState("level");
    host->mediation.receiveGameState("level_end");
    EXPECT_THAT(asked, ElementsAre("admob"));
    EXPECT_EQ(providers[0].lastLocation, "level_end_autoAd");
    EXPECT_THAT(providers, Each(Field(&Provider::states, ElementsAre("level", "level_end"))));
}

// The query remembers b, so the first request goes there even though b has no video any more. That
// uses up the reservation; the second request finds no provider and sends the game a notice
// instead. The skip count of 9 doesn't hold rewarded requests back.
TEST_F(Mediation, AQueryReservesTheProviderForOneRewardedRequest) {
    start({"a", "b"}, {"{}"}, {{"ask", "9"}, {"ana", "T"}});
    host->analytics.start();
    EXPECT_FALSE(host->mediation.isRewardedVideoAvailable());
    providers[1].hasVideo = true;
    EXPECT_TRUE(host->mediation.isRewardedVideoAvailable());
    providers[1].hasVideo = false;
    host->mediation.requestRewardedVideo();
    EXPECT_THAT(host->notices, IsEmpty());
    EXPECT_EQ(host->takeCalls("sdk.analytics").back(), R"(trackView("T","ShowRewardedVideoCalled-b"))");

    host->mediation.requestRewardedVideo();
    EXPECT_THAT(asked, ElementsAre("video b"));
    EXPECT_THAT(host->notices, ElementsAre("rewardVideoFail"));
}

// The rewarded query shuffles the registry, and two providers always swap, so the name leads to
// the other provider afterwards.
TEST_F(Mediation, OfTwoProvidersWithOneNameTheEarlierServesUntilTheNextShuffle) {
    start({"vungle", "vungle"}, {R"({"network": "vungle"})"});
    host->mediation.showAd("one");
    host->mediation.showAd("two");
    host->mediation.isRewardedVideoAvailable();
    host->mediation.showAd("three");
    EXPECT_EQ(providers[1].lastLocation, "two");
    EXPECT_EQ(providers[0].lastLocation, "three");
}

} // namespace
} // namespace host
