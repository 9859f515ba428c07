/*
 * Runs the whole host under settings, deployment values and scripted extensions, then checks what
 * the run leaves behind: texts on the stage, window and stage properties, log lines, calls to
 * extensions and requests at a test server. HostFixture builds the host from a setup, and a test
 * moves it on with advance, settle or start before it reads any result. That order matters, since
 * several tests look at the state between two steps. The device store tests share one server per
 * test, so its request count runs on across the hosts built against it.
 */
#include "host/HostFixture.h"
#include "platform/modules/Json.h"

namespace host {
namespace {

using namespace testing;
using test::HostFixture;

// The answer given here comes back twice in the first test: in the log as "pavi:device-1" and at
// the server as "36:device-1".
constexpr auto PAVI_SCRIPT = R"({"calls": {"getPAVI": {"answer": "device-1"}}})";

TEST(Startup, RunsInTwoPhasesASecondApart) {
    test::TestServer server;
    HostFixture host({.settings = {{"var", "a,1"}},
                      .deployment = {{"gameDataServer", server.url()}},
                      .extensions = {{"com.vro.pavi", PAVI_SCRIPT}}});
    // At 980 only the first phase has run, so the loading text stands and neither the orientation
    // nor the "var" setting has been taken up. The further 100 makes 1080, which is past the
    // second phase.
    host.app.advance(980);
    EXPECT_THAT(host.texts(), ElementsAre("Loading..."));
    EXPECT_EQ(host.environment().screen.orientation(), "unknown");
    EXPECT_EQ(host.environment().config.get("a"), std::nullopt);

    host.app.advance(100);
    host.app.settle();
    EXPECT_THAT(host.texts(), IsEmpty());
    EXPECT_EQ(host.environment().screen.orientation(), "portrait");
    EXPECT_EQ(host.environment().config.get("a"), "1");
    EXPECT_EQ(host.app.windows().idleMode(), platform::IdleMode::KeepAwake);
    ASSERT_TRUE(host.game());
    EXPECT_EQ(host.game()->call("getGameServicesName"), "Dummy Service");
    // The three entries may arrive in any order, but a fourth one would fail the test.
    EXPECT_THAT(test::statisticsAt(server), UnorderedElementsAre("36:device-1", "1", "8"));
    for (const auto* line : {"immediateStartup()", "pavi:device-1", "delayedStartup", "Fully Initialized."}) {
        EXPECT_THAT(host.app.deviceLog, HasSubstr(std::string("QMGameWrapper: ") + line + "\n"));
    }
    EXPECT_THAT(host.app.deviceLog, Not(HasSubstr("Single.")));
}

TEST(Startup, StartsTheExtensionsInOrder) {
    // The order of this list does not decide the order of starting: "adm" comes last here, yet
    // sdk.admob must be called first.
    HostFixture host({.settings = {{"rat", "3"},
                                   {"loc", "true"},
                                   {"flr", "key"},
                                   {"qui", "true"},
                                   {"ana", "UA-1"},
                                   {"agc", "achievements"},
                                   {"not", "news"},
                                   {"adm", "unit"}},
                      .extensions = {{"sdk.ratebox", ""},
                                     {"sdk.mobilepack", ""},
                                     {"sdk.flurry", ""},
                                     {"com.vro.quicklaunch", ""},
                                     {"sdk.audio", ""},
                                     {"sdk.analytics", ""},
                                     {"sdk.gamecircle", ""},
                                     {"sdk.push", ""},
                                     {"com.quillmarsh.qmnotifyservice", ""},
                                     {"sdk.admob", ""}}});
    host.start();

    std::vector<std::string> order;
    std::ranges::transform(host.app.extensionCalls, std::back_inserter(order),
                           &platform::StandIns::Call::extension);
    // Only neighbouring repeats are merged. An extension that is called again after another one
    // has had its turn would appear twice and fail the check below.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_THAT(order, ElementsAre("sdk.admob", "sdk.ratebox", "sdk.mobilepack", "sdk.flurry",
                                   "com.vro.quicklaunch", "sdk.audio", "sdk.analytics", "sdk.gamecircle",
                                   "sdk.push", "com.quillmarsh.qmnotifyservice"));
    // Matching the tail leaves the earlier arguments open. The 3 in it equals the value of "rat".
    EXPECT_THAT(host.app.callsOf("sdk.ratebox"), Contains(EndsWith(R"("Don't ask again",0,3,0,1))")));
    EXPECT_THAT(host.app.callsOf("sdk.mobilepack"),
                Contains(StartsWith(R"(scheduleLocalNotification(100,30,"Come back!")")));
}

TEST(Startup, ReachesTheGameWhateverIsMissingOrFails) {
    // Of the extensions these settings call for, only sdk.audio is installed, and its create call
    // fails. Each log line checked below belongs to a step that went wrong without stopping the
    // ones after it.
    HostFixture host({.settings = {{"dbg", "logcat"},
                                   {"rat", "3"},
                                   {"loc", "true"},
                                   {"flr", "key"},
                                   {"ana", "UA-1"},
                                   {"not", "a;b"},
                                   {"hua", ""},
                                   {"agc", "leaderboards"},
                                   {"lts", "id"},
                                   {"ovr", "missing"},
                                   {"qui", "true"}},
                      .extensions = {{"sdk.audio", R"({"calls": {"create": {"fail": "no speakers"}}})"}}});
    host.start();

    EXPECT_TRUE(host.game());
    for (const auto* line : {"Error setting up HualeAd newtork", "Error testing local notification",
                             "Problem setting up flurry.", "no speakers",
                             "Error creating poll service:", "missing failed to load"}) {
        EXPECT_THAT(host.app.deviceLog, HasSubstr(line));
    }
    // The rate box is wanted by "rat", but without its extension it must not even begin to be
    // created.
    EXPECT_THAT(host.app.deviceLog, Not(HasSubstr("creating rate box")));
}

TEST(Startup, SetsTheStageAsTheSettingsSay) {
    using enum platform::ScaleMode;
    using platform::StageAlign;
    using platform::StageQuality;
    // Each row holds the two settings and then the expected mode, alignment and quality. An
    // unknown "stg" falls back to ShowAll in the centre. Quality names are case sensitive, so
    // "BEST" gives Low while "best" gives Best, and an empty name gives Low as well.
    const std::tuple<const char*, const char*, platform::ScaleMode, StageAlign, StageQuality> cases[] = {
        {"other", "BEST", ShowAll, StageAlign::Center, StageQuality::Low},
        {"noScale", "best", NoScale, StageAlign::TopLeft, StageQuality::Best},
        {"noScaleForced", "high", NoScale, StageAlign::TopLeft, StageQuality::High},
        {"noScaleBottomAlign", "medium", NoBorder, StageAlign::Bottom, StageQuality::Medium},
        {"exact", "low", ExactFit, StageAlign::Center, StageQuality::Low},
        {"exactFit", "", ExactFit, StageAlign::Center, StageQuality::Low},
    };
    for (const auto& [stg, qua, mode, align, quality] : cases) {
        HostFixture host({.settings = {{"stg", stg}, {"qua", qua}}});
        host.start();
        EXPECT_EQ(host.app.stage().scaleMode(), mode) << stg;
        EXPECT_EQ(host.app.stage().align(), align) << stg;
        EXPECT_EQ(host.app.stage().quality(), quality) << qua;
    }
}

TEST(Startup, OnlyTheDesktopContextSizesTheWindow) {
    // Under "desktop" the width becomes 300, while "tall" is no number and leaves the height at
    // 1024. Under "unknown" both settings are ignored and the size stays 600 by 1024.
    const std::pair<const char*, platform::Size> cases[] = {{"desktop", {300, 1024}},
                                                            {"unknown", {600, 1024}}};
    for (const auto& [ctx, size] : cases) {
        HostFixture host({.settings = {{"ctx", ctx}, {"wid", "300"}, {"hei", "tall"}}});
        // There is no call to start, so the size has to be set by the time the fixture is built.
        EXPECT_EQ(host.app.windows().mainWindow().size(), size) << ctx;
    }
}

TEST(DebugOutput, EachClickTurnsFiveHundredCharactersAway) {
    HostFixture host({.settings = {{"dbg", "true"}, {"dso", "skip"}}});
    const auto field = std::static_pointer_cast<platform::TextField>(host.find("debugText"));
    ASSERT_THAT(field->text(), StartsWith("Starting DSO with context:null\n"));
    // The text is still shorter than 500 characters, so one click uses it up and hides the field.
    host.tap("debugText");
    EXPECT_FALSE(field->visible());

    std::string accents;
    // Each accented letter takes two bytes in UTF-8, so 1000 bytes are 500 characters. A cut that
    // counted bytes would leave 250 of them standing.
    while (accents.size() < 1000) {
        accents += "é";
    }
    // With the newline this makes 500 + 699 + 1 = 1200 characters. The clicks leave 700, then 200,
    // and the third hides the field.
    host.environment().debug.textDebug(accents + std::string(699, 'x'));
    host.tap("debugText");
    EXPECT_EQ(field->text(), std::string(699, 'x') + "\n");
    host.tap("debugText");
    EXPECT_EQ(field->text().size(), 200U);
    host.tap("debugText");
    EXPECT_FALSE(field->visible());
}

// Supplies a store whose answer holds vol=5 and the message "sale", and an overlay that is visible
// on "sale" only. Finding the overlay therefore proves that the store's answer arrived before the
// overlay was judged.
class DeviceStoreSyncTest : public Test {
protected:
    // The same key is written out inside the raw string of the server's answer, so the two must be
    // changed together.
    static constexpr auto MESSAGE_KEY = "air.com.quillmarsh.test_message";

    test::AppSetup setupWith(test::AppSetup::Texts settings) {
        server.on("/", {R"({"subObjects": {"vol": "5", "air.com.quillmarsh.test_message": "sale"}})"});
        settings.insert({{"ctx", "amazon"}, {"ovr", "offer"}});
        const auto overlay =
            test::ModuleBuilder().asset("offer.xml", "<promotion><config visibleOn='sale'/></promotion>");
        return {.settings = settings,
                .deployment = {{"deviceStoreServer", server.url()}},
                .files = {{"offer.pak", overlay.bytes()}}};
    }

    // As a member of the fixture it outlives the hosts that the test bodies build against its
    // address.
    test::TestServer server;
};

TEST_F(DeviceStoreSyncTest, AnEarlySyncWaitsForTheOverlaysAndRunsOnce) {
    HostFixture host(setupWith({{"dso", "vol,3;music,on"}}));
    // Settling before the start lets the store's answer come in while there are no overlays yet,
    // so the result has to be kept for them.
    host.app.settle();
    host.start();
    host.app.settle();

    EXPECT_TRUE(host.find("overlay:offer"));
    EXPECT_THAT(host.debugLog, HasSubstr("GameWrapper::onDSOReady"));
    // The answer to the post is a second sync, which posts nothing.
    const auto requests = server.requests();
    // The first request asks and the second posts. The check also guards the index used below.
    ASSERT_EQ(requests.size(), 2U);
    // The stored vol=5 wins over the default 3, "music" is unknown to the store and keeps its
    // default, and the message that was shown is marked "complete".
    EXPECT_EQ(
        platform::parseJson(requests[1].body),
        platform::Value(platform::Value::Map{{"vol", "5"}, {"music", "on"}, {MESSAGE_KEY, "complete"}}));
}

TEST_F(DeviceStoreSyncTest, ClrLeavesAMessageForTheNextRun) {
    HostFixture host(setupWith({{"dso", "vol,3"}, {"clr", "true"}}));
    host.start();
    host.app.settle();
    // With "clr" the last post carries the name of a message instead of "complete".
    EXPECT_EQ(platform::parseJson(server.requests().back().body)->member(MESSAGE_KEY), "appgratis.xml");
}

TEST_F(DeviceStoreSyncTest, WithoutDefaultsNothingIsShownOrPostedAndSkipAsksNothing) {
    for (const auto& settings : {test::AppSetup::Texts{}, test::AppSetup::Texts{{"dso", "skip"}}}) {
        HostFixture host(setupWith(settings));
        host.start();
        host.app.settle();
        EXPECT_FALSE(host.find("overlay:offer"));
        // The count covers both rounds. The first asks once and posts nothing, and the second,
        // with "skip", must add no request.
        EXPECT_EQ(server.requests().size(), 1U);
    }
}

TEST_F(DeviceStoreSyncTest, AnEarlyFailureReachesTheGameHost) {
    // No deviceStoreServer is given here, so the sync must end in onDSOFailed and must not report
    // onDSOReady as well.
    HostFixture host({.settings = {{"ctx", "amazon"}, {"dso", "vol,3"}}});
    host.start();
    EXPECT_THAT(host.debugLog, AllOf(HasSubstr("GameWrapper::onDSOFailed"), Not(HasSubstr("onDSOReady"))));
}

} // namespace
} // namespace host
