/*
 * Drives the ad mediation against scripted extensions and checks what each network's adapter
 * sends, which events make it ask for a backup, and which outcome of a rewarded video reaches the
 * game. Network sets up a run with one network; a test then raises events as the extension would,
 * asks for an advert or a video, and reads the calls, the failed networks and the notices. Reading
 * the calls also takes them away, so each check sees only those made since the last one and the
 * order of the checks matters. A table covers what the simple adapters have in common, and the
 * later tests take the networks with rules of their own.
 */
#include "host/adservices/AdsFixture.h"
#include "host/adservices/networks/MediaBrixAd.h"
#include "platform/display/Stage.h"
#include "platform/extensions/StandIns.h"

#include <fmt/format.h>

namespace host {
namespace {

using namespace testing;
using test::Texts;

constexpr auto COMPLETE = "rewardVideoComplete";
constexpr auto FAIL = "rewardVideoFail";

/// A run with one network. Its first backup leads nowhere, so that backups can be counted.
struct Network : test::AdsFixture {
    // The calls argument is the inside of a JSON object, without its braces. Every run gets the
    // deployment values of all networks, and those marked SECRET can then be searched for in the
    // log. The extension name is copied into the setup before it is moved into sdk, because the
    // base is initialised before the members.
    Network(const std::string& setting, std::string extension, const std::string& calls = "")
        : AdsFixture({.settings = {{setting, "ID"}, {"cbs", "SIG"}},
                      .deployment = {{"heyzapPublisherId", "SECRET-zap"},
                                     {"mobileCoreHash", "SECRET-mco"},
                                     {"adBuddizKeyPrefix", "SECRET-"},
                                     {"appLovinKey", "SECRET-lov"},
                                     {"mediaBrixServer", "http://brix.invalid/"}},
                      .extensions = {{extension, R"({"calls": {)" + calls + "}}"}}}),
          sdk(std::move(extension)) {}

    // Takes the calls as well as returning them, so a bare call to it drops what has been recorded
    // up to then.
    Texts calls() { return takeCalls(sdk); }
    // The data is JSON text, and the default stands for an event without any.
    void event(std::string code, std::string level = "", std::string_view data = "null") {
        raise(sdk, std::move(code), std::move(level), data);
    }
    void show() { mediation.showAd("here"); }
    // The number belongs to the current request, not to the whole run: a later show that succeeds
    // brings it back to 0.
    std::size_t backups() const { return mediation.failedNetworks().size(); }

    std::string sdk;
};

// One row of the table: the setting and extension that bring a network in, the exact calls
// expected at set-up and at a show, and the script it needs to get that far.
struct Adapter {
    const char* setting;
    const char* name;
    const char* extension;
    Texts setUp;
    Texts show;
    /// The event, as code and level, that asks for a backup; none where no event does.
    std::optional<std::pair<const char*, const char*>> failure;
    const char* script = "";
};

// Some rows need a script, since Vungle displays nothing unless isAdAvailable answers true and
// GameHouse counts only "Presented" as success. The AdBuddiz key is the deployed prefix "SECRET-"
// followed by com.quillmarsh.test. For AppLovin an adLoad event without data is a failure, as it
// does not report success.
const Adapter ADAPTERS[] = {
    {"adm",
     "admob",
     "sdk.admob",
     {"isSupported()", R"(init("ID"))", "getVersion()"},
     {R"(loadInterstitial("ID",true))"},
     {{"failedToReceiveAd", "no fill"}}},
    {"apn", "appnext", "sdk.appnext", {R"(init("ID"))"}, {"showPopup()"}},
    {"hua", "huale", "sdk.huale", {}, {"showAd(2,102)"}},
    {"adb",
     "adbudiz",
     "sdk.adbuddiz",
     {"cacheAds()", R"(setAndroidPublisherKey("SECRET-com.quillmarsh.test"))"},
     {"showAd()"},
     {{"didFailToShowAd", "no network"}}},
    {"gho",
     "gamehouse",
     "sdk.gamehouse",
     {"isSupported()", R"(create("ID"))", "beginRequestingInterstitials()"},
     {R"(presentInterstitial("interstitial"))"},
     {},
     R"("presentInterstitial": {"answer": "Presented"})"},
    {"vun",
     "vungle",
     "sdk.vungle",
     {"isSupported()", R"(create(["ID"]))", "setIncentivizedBackButtonEnabled(true)"},
     {"isAdAvailable()", "displayAd()"},
     {},
     R"("isAdAvailable": {"answer": true})"},
    {"lov",
     "applovin",
     "sdk.applovin",
     {R"(setSdkKey("SECRET-lov"))", "initializeSdk()", "preloadRewardedVideo()"},
     {"loadAndShowInterstitial()"},
     {{"adLoad", "interstitial"}}},
    {"cbi",
     "chartboost",
     "sdk.chartboost",
     {R"(init("ID","SIG"))"},
     {"showInterstitial()"},
     {{"interstitialFailed", "Default"}}},
    {"zap", "heyzap", "sdk.heyzap", {R"(start("SECRET-zap",0))"}, {"showInterstitial()"}, {{"failed", ""}}},
    {"mco",
     "mobilecore",
     "sdk.mobilecore",
     {R"(init("SECRET-mco",0,10))"},
     {"showOfferWall()"},
     {{"status", "OFFERWALL_SHOW_ERROR"}}},
};

TEST(Adapters, MakeTheirOwnCallsAndBackUpOnTheirOwnFailureOnly) {
    for (const Adapter& adapter : ADAPTERS) {
        SCOPED_TRACE(adapter.name);
        Network network(adapter.setting, adapter.extension, adapter.script);
        // This also clears the set-up calls, so that the next check holds those of the show alone.
        EXPECT_EQ(network.calls(), adapter.setUp);
        network.show();
        EXPECT_EQ(network.calls(), adapter.show);

        // These are raised at every adapter, including codes that mean something to one of them.
        // For MobileCore "status" is harmless with this level and a failure only with
        // OFFERWALL_SHOW_ERROR.
        for (const char* harmless :
             {"receivedAd", "interstitialShowed", "fetch_failed", "closed", "status"}) {
            network.event(harmless, "OFFERWALL_SHOWN");
        }
        EXPECT_EQ(network.backups(), 0U);
        // Rows without a failure event get a plain "failed", which they must ignore.
        const auto [code, level] = adapter.failure.value_or(std::pair("failed", ""));
        network.event(code, level);
        EXPECT_EQ(network.mediation.failedNetworks(), adapter.failure ? Texts{adapter.name} : Texts{});
        EXPECT_FALSE(network.logged("SECRET"));
    }
}

TEST(Adapters, AShowCallThatFailsIsABackupForAllButTheTwoThatNeverAskForOne) {
    for (const Adapter& adapter : ADAPTERS) {
        // Cuts the last show call down to its function name: "displayAd()" becomes "displayAd".
        // The last one is used because Vungle asks for availability first.
        const std::string function = adapter.show.back().substr(0, adapter.show.back().find('('));
        // The doubled braces are fmt's way of writing single ones. Availability is answered for
        // every row, though only Vungle's asks for it.
        Network network(
            adapter.setting, adapter.extension,
            fmt::format(R"("isAdAvailable": {{"answer": true}}, "{}": {{"fail": "broken"}})", function));
        network.show();
        // The names are C strings, so one side is turned into a std::string to compare the text
        // and not the pointers.
        const bool never = adapter.name == std::string("appnext") || adapter.name == std::string("huale");
        EXPECT_EQ(network.backups() == 0, never) << adapter.name;
    }
}

TEST(AdNetworks, WithoutExtensionsOnlyAdMobAndThePartnerJoin) {
    test::AppSetup setup;
    for (const char* key :
         {"adm", "apn", "hua", "mbr", "adb", "fus", "gho", "vun", "lov", "cbi", "zap", "mco", "vro"}) {
        setup.settings[key] = "";
    }
    test::AdsFixture host(setup);
    Texts errors = host.lines;
    // Keeps only the set-up errors. Of the thirteen settings ten report one; AdMob, the partner
    // and GameHouse do not, and GameHouse stays out silently.
    std::erase_if(errors, [](const std::string& line) { return !line.starts_with("Error setting up "); });
    EXPECT_THAT(errors, ElementsAre(HasSubstr("appnext"), HasSubstr("HualeAd"), HasSubstr("mediaBrix"),
                                    HasSubstr("adbuddiz"), HasSubstr("fusebox"), HasSubstr("vungle"),
                                    HasSubstr("applovin"), HasSubstr("chartboost"), HasSubstr("heyzap"),
                                    HasSubstr("mobilecore")));
    // The key press goes through because HualeAd, which would take the Back key, could not be set
    // up.
    EXPECT_TRUE(host.app.stage().input().pressKey(platform::Key::Back));

    host.mediation.showAd("routed");
    EXPECT_THAT(host.app.traceLog, HasSubstr("Failed to create extension context."));
    // With this off the request goes to AdMob, whose call fails for want of its extension.
    host.mediation.useHerald = false;
    host.mediation.showAd("drawn");
    EXPECT_THAT(host.lines, IsSupersetOf({"Calling admob intersitial.", "Ad failed for:admob"}));
}

// The list in the script answers one call after the other, so the first show meets "NotPresented"
// and counts as one backup. A network that says it is not supported never joins, which leaves no
// provider at all.
TEST(GameHouseAd, BacksUpUnlessPresentedAndStaysOutWithoutSupport) {
    Network network("gho", "sdk.gamehouse",
                    R"("presentInterstitial": [{"answer": "NotPresented"}, {"answer": "Presented"}])");
    network.show();
    EXPECT_EQ(network.backups(), 1U);

    Network unsupported("gho", "sdk.gamehouse", R"("isSupported": {"answer": false})");
    unsupported.show();
    EXPECT_EQ(unsupported.lines.back(), "No Ad Providers Available");
}

TEST(HualeAd, TakesEveryBackKeyAndNoOther) {
    Network network("hua", "sdk.huale");
    std::vector<bool> stopped;
    // Connected after the adapter's own listener, so it sees whether that one has already stopped
    // the event.
    const auto later =
        network.app.stage().keyDown.connect([&](auto& event) { stopped.push_back(event.stopped); });
    auto& input = network.app.stage().input();
    // A stopped key press returns false. Back is stopped and sends quit(), while Enter passes
    // untouched and sends nothing.
    EXPECT_FALSE(input.pressKey(platform::Key::Back));
    EXPECT_TRUE(input.pressKey(platform::Key::Enter));
    EXPECT_THAT(stopped, ElementsAre(true, false));
    EXPECT_THAT(network.calls(), ElementsAre("quit()"));
}

TEST(FuseBoxAd, ShowsOnlyWhatIsAvailableOnceItsSessionHasStarted) {
    Network network("fus", "sdk.fuse");
    // Before the session has started a show must turn to a backup at once, without asking the
    // extension for an advert.
    network.show();
    EXPECT_GT(network.backups(), 0U);
    EXPECT_THAT(network.calls(), ElementsAre(R"(startSession("ID"))"));

    network.event("SessionStartReceived");
    network.show();
    // showAd follows only from this answer, which has to say available and carry error 0. The show
    // request by itself gets no further than checkAdAvailable.
    network.event("availabilityCallback", "", R"({"available": true, "error": 0})");
    EXPECT_THAT(network.calls(), ElementsAre("checkAdAvailable()", "showAd()"));
    EXPECT_THAT(network.lines, Contains("Showing ad in location:fuseCallBack using provider:fusebox"));
    EXPECT_EQ(network.backups(), 0U);
}

TEST(FuseBoxAd, TwoRefusalsOfOneRequestMakeOneBackup) {
    test::AdsFixture host(
        {.settings = {{"fus", "ID"}, {"adm", "ID"}}, .extensions = {{"sdk.fuse", ""}, {"sdk.admob", ""}}});
    host.raise("sdk.fuse", "SessionStartReceived");
    // A search for a video swaps the two, which puts Fuse where the walk of backups begins.
    host.mediation.isRewardedVideoAvailable();
    host.mediation.showAd("here");
    host.raise("sdk.admob", "failedToReceiveAd");
    // An error other than 0 is a refusal even though available is true. The second event refuses
    // the same request again, and Fuse may still be listed only once.
    host.raise("sdk.fuse", "availabilityCallback", "", R"({"available": true, "error": 3})");
    host.raise("sdk.fuse", "AdAvailabilityRequestAdNotAvialable");
    EXPECT_THAT(host.mediation.failedNetworks(), ElementsAre("admob", "fusebox"));
}

// The ending shows the advert. At main_menu the first answer is true, so it is hidden; at playing
// the second answer is false, so nothing more is sent.
TEST(MobileCoreAd, ShowsItsStickyAdvertFromTheEndingToTheNextState) {
    Network network("mco", "sdk.mobilecore", R"("isStickeeShowing": [{"answer": true}, {"answer": false}])");
    network.calls();
    for (const char* state : {"game_end", "main_menu", "playing"}) {
        network.mediation.receiveGameState(state);
    }
    EXPECT_THAT(network.calls(),
                ElementsAre("showStickee()", "isStickeeShowing()", "hideStickee()", "isStickeeShowing()"));
}

TEST(ApplovinAd, OnlyAValidatedRewardIsEarnedAndEachVideoHasOneOutcome) {
    const std::pair<const char*, const char*> cases[] = {{"rewardValidated", COMPLETE},
                                                         {"userOverQuota", FAIL},
                                                         {"rewardRejected", FAIL},
                                                         {"userDeclined", FAIL},
                                                         {"other", FAIL}};
    for (const auto& [description, outcome] : cases) {
        Network network("lov", "sdk.applovin");
        // No video is running yet, so this outcome must leave no notice. The single notice
        // expected at the end of the round proves it.
        network.event("reward", "userDeclined");
        EXPECT_FALSE(network.mediation.isRewardedVideoAvailable());
        network.event("adLoad", "rewardedVideo", R"({"success": true})");
        network.mediation.requestRewardedVideo();
        EXPECT_EQ(network.calls().back(), "showRewardedVideo()");
        // A video is used up by being shown, and another has to load before one is available
        // again.
        EXPECT_FALSE(network.mediation.isRewardedVideoAvailable());

        network.event("reward", description);
        // The video already has its outcome, so a second one is dropped, whatever it says.
        network.event("reward", "rewardRejected");
        EXPECT_THAT(network.notices, ElementsAre(outcome)) << description;
        // Only a validated reward sets off the next preload. The comparison is between pointers
        // and works because the table stores COMPLETE itself; a separate literal with the same
        // text might not match.
        EXPECT_EQ(network.calls(), outcome == COMPLETE ? Texts{"preloadRewardedVideo()"} : Texts{});
    }
}

TEST(ApplovinAd, ALoadThatFailsAfterTheInterstitialHasLoadedIsNoBackup) {
    Network network("lov", "sdk.applovin");
    network.show();
    network.event("adLoad", "interstitial", R"({"success": true})");
    // The interstitial has loaded by now, so the request is settled and the failed video load must
    // not be charged to it. Code 204 is what the log gives as "no fill".
    network.event("adLoad", "rewardedVideo", R"({"success": false, "errorCode": 204})");
    EXPECT_EQ(network.lines.back(), "AppLovin Ad Failed, no fill.");
    EXPECT_EQ(network.backups(), 0U);
}

TEST(VungleAd, RewardsMoreThanNineTenthsWatched) {
    Network network("vun", "sdk.vungle", R"("isAdAvailable": {"answer": true})");
    // 27 of 30 is exactly nine tenths and not enough, 28 of 30 is about 0.93 and earns the reward,
    // and a viewing without numbers fails.
    for (const char* viewing :
         {R"({"watched": 27, "length": 30})", R"({"watched": 28, "length": 30})", "{}"}) {
        network.mediation.requestRewardedVideo();
        EXPECT_EQ(network.calls().back(), R"(displayIncentivizedAd("",true))");
        network.event("adViewed", "", viewing);
        // The repeated event finds no video waiting for an outcome, so three rounds give three
        // notices and not six.
        network.event("adViewed", "", viewing);
    }
    EXPECT_THAT(network.notices, ElementsAre(FAIL, COMPLETE, FAIL));
}

TEST(VungleAd, AVideoThatIsDisplacedOrGoneFails) {
    constexpr auto WHOLE = R"({"watched": 30, "length": 30})";
    Network network("vun", "sdk.vungle", R"("isAdAvailable": {"answer": true})");
    network.mediation.requestRewardedVideo();
    // Showing an ordinary advert displaces the video, which fails. The complete viewing that
    // follows belongs to the advert and must not earn a reward.
    network.show();
    network.event("adViewed", "", WHOLE);
    EXPECT_THAT(network.notices, ElementsAre(FAIL));

    network.mediation.requestRewardedVideo();
    // The second request displaces the first: one FAIL for the video that was pushed out, then
    // COMPLETE for the one that was watched.
    network.mediation.requestRewardedVideo();
    network.event("adViewed", "", WHOLE);
    EXPECT_THAT(network.notices, ElementsAre(FAIL, FAIL, COMPLETE));

    ASSERT_TRUE(network.mediation.isRewardedVideoAvailable());
    // The new script no longer answers that an advert is available, although the check just above
    // said so. The adapter must ask again before showing, and so it sends isAdAvailable and no
    // display call.
    network.app.system().standIns().install("sdk.vungle", "{}", "script");
    network.calls();
    network.mediation.requestRewardedVideo();
    EXPECT_THAT(network.notices, ElementsAre(FAIL, FAIL, COMPLETE, FAIL));
    EXPECT_THAT(network.calls(), ElementsAre("isAdAvailable()"));
    network.show();
    EXPECT_GT(network.backups(), 0U);
}

// An extension may raise its events before the show call has returned. An adapter that noted the
// running video only after that call would miss the outcome and leave the game waiting.
TEST(RewardedVideoAds, AnOutcomeReportedFromInsideTheShowCallReachesTheGame) {
    struct Event {
        const char* code;
        const char* level;
        const char* data;
    };
    // Each row gives the event that makes a video ready, the call that shows it and the events
    // that end it. MediaBrix needs two of those, as its reward is confirmed first and paid out on
    // closing.
    const struct {
        const char* setting;
        const char* extension;
        const char* script;
        Event ready;
        const char* showCall;
        std::vector<Event> outcome;
    } networks[] = {
        {"vun",
         "sdk.vungle",
         R"("isAdAvailable": {"answer": true})",
         {"adStarted", "", "null"},
         "displayIncentivizedAd",
         {{"adViewed", "", R"({"watched": 30, "length": 30})"}}},
        {"lov",
         "sdk.applovin",
         "",
         {"adLoad", "rewardedVideo", R"({"success": true})"},
         "showRewardedVideo",
         {{"reward", "rewardValidated", "null"}}},
        {"mbr",
         "sdk.mediabrix",
         "",
         {"adReady", "Android_Rewards", "null"},
         "show",
         {{"rewardConfirmation", "Android_Rewards", "null"}, {"adClosed", "Android_Rewards", "null"}}},
    };
    for (const auto& row : networks) {
        Network network(row.setting, row.extension, row.script);
        network.event(row.ready.code, row.ready.level, row.ready.data);
        auto& standIns = network.app.system().standIns();
        // Raises the outcome from within the notification of the show call itself, while the
        // adapter is still inside that call.
        const auto reporting = standIns.called.connect([&](const platform::StandIns::Call& call) {
            if (call.function == row.showCall) {
                for (const Event& event : row.outcome) {
                    standIns.raise(row.extension, {event.code, event.level, test::json(event.data)});
                }
            }
        });
        network.mediation.requestRewardedVideo();
        // Running the frames before the check also catches a notice that is passed on later than
        // the call.
        network.app.frames();
        EXPECT_THAT(network.notices, ElementsAre(COMPLETE)) << row.extension;
    }
}

// Matches a load call by the start of its first argument and by its reward text, and leaves
// everything between them open.
auto loadOf(const std::string& zone) {
    return AllOf(StartsWith(R"(load(")" + zone), HasSubstr(R"("rewardText":"Unlock next level for free!")"));
}

TEST(MediaBrixAd, KeepsItsFlexZoneLoadedAndFollowsTheApp) {
    Network network("mbr", "sdk.mediabrix");
    network.event("started");
    // The flex zone has been loaded but is not ready, so this show becomes a backup and sends no
    // show call.
    network.show();
    EXPECT_THAT(network.mediation.failedNetworks(), Contains("vungle"));
    network.event("adReady", "Android_Flex");
    network.show();
    EXPECT_EQ(network.backups(), 0U);
    network.event("adClosed", "Android_Flex");
    network.app.windows().setActive(false);
    network.app.windows().setActive(true);
    network.app.runtime().exit();
    // The calls have not been taken before, so this is the whole life of the adapter in order.
    // Closing the flex zone loads it again, and losing focus, regaining it and leaving the app
    // give pause, resume and destroy.
    EXPECT_THAT(network.calls(),
                ElementsAre(R"(initialize("http://brix.invalid/manifest/","ID"))", loadOf("Android_Rewards"),
                            loadOf("Android_Flex"), R"(show("Android_Flex"))", loadOf("Android_Flex"),
                            "pause()", "resume()", "destroy()"));
    EXPECT_THAT(network.notices, IsEmpty());
}

TEST(MediaBrixAd, RewardsAVideoThatWasConfirmedBeforeItClosed) {
    Network network("mbr", "sdk.mediabrix");
    // The first round confirms the zone of the video and earns the reward. The second confirms the
    // other zone, which must not count, so closing the video means FAIL.
    for (const char* confirmedZone : {"Android_Rewards", "Android_Flex"}) {
        network.event("adReady", "Android_Rewards");
        network.calls();
        network.mediation.requestRewardedVideo();
        EXPECT_FALSE(network.mediation.isRewardedVideoAvailable());
        network.event("rewardConfirmation", confirmedZone);
        network.event("adClosed", "Android_Rewards");
        EXPECT_THAT(network.calls(), ElementsAre(R"(show("Android_Rewards"))", loadOf("Android_Rewards")));
        // A confirmation after the closing comes too late. Were it kept from the first round, the
        // second would wrongly end in COMPLETE.
        network.event("rewardConfirmation", "Android_Rewards");
    }
    EXPECT_THAT(network.notices, ElementsAre(COMPLETE, FAIL));
}

TEST(MediaBrixAd, AZoneThatFailsToShowIsLoadedAgain) {
    // The first two show calls fail and the third works, which lets one run cover both zones and
    // the recovery.
    Network network("mbr", "sdk.mediabrix", R"("show": [{"fail": "gone"}, {"fail": "gone"}, {}])");
    network.event("adReady", "Android_Flex");
    network.event("adReady", "Android_Rewards");
    network.calls();
    network.show();
    network.mediation.requestRewardedVideo();
    // Each failed show is followed at once by a new load of the same zone, as no closing event
    // will come to start one. Only the video's failure is told to the game.
    EXPECT_THAT(network.calls(), ElementsAre(R"(show("Android_Flex"))", loadOf("Android_Flex"),
                                             R"(show("Android_Rewards"))", loadOf("Android_Rewards")));
    EXPECT_THAT(network.notices, ElementsAre(FAIL));

    network.event("adReady", "Android_Flex");
    network.show();
    // This show works, so no load follows until the zone is closed.
    EXPECT_THAT(network.calls(), ElementsAre(R"(show("Android_Flex"))"));
}

TEST(MediaBrixAd, AVideoThatHasGoneFails) {
    Network network("mbr", "sdk.mediabrix");
    network.event("adReady", "Android_Rewards");
    ASSERT_TRUE(network.mediation.isRewardedVideoAvailable());
    network.event("adUnavailable", "Android_Rewards");
    // Replaces the script so that the show call fails, should the adapter still try it.
    network.app.system().standIns().install("sdk.mediabrix", R"({"calls": {"show": {"fail": "gone"}}})",
                                            "script");
    network.mediation.requestRewardedVideo();
    EXPECT_THAT(network.notices, ElementsAre(FAIL));

    // This adapter has been given nothing but the mediation and has loaded no video. Asked for one
    // directly, it must still answer with FAIL so that the game is not left without an outcome.
    MediaBrixAd empty(network.mediation);
    empty.showRewardedVideo();
    EXPECT_THAT(network.notices, ElementsAre(FAIL, FAIL));
}

} // namespace
} // namespace host
