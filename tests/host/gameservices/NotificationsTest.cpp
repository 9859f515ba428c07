#include "common/Strings.h"
#include "host/EnvironmentFixture.h"
#include "host/gameservices/EasyPushNotificationManager.h"
#include "host/gameservices/PollChannels.h"
#include "host/gameservices/QuickLaunchManager.h"
#include "host/stores/IURLHandler.h"

namespace host {
namespace {

using namespace testing;
using test::EnvironmentFixture;

constexpr auto QUICK_LAUNCH = "com.vro.quicklaunch";
constexpr auto PUSH = "sdk.push";
constexpr auto POLL = "com.quillmarsh.qmnotifyservice";
constexpr auto WITH_LINK = R"({"title": "Hi", "badgeValue": 2, "rawPayload": "raw", "token": "t0ken",
                               "customPayload": {"link": "market://details?id=a"}})";

struct LinkRecorder : IURLHandler {
    void handleURL(const SimpleURL& link) override {
        links.push_back(link.protocol.value_or("") + "|" + link.rest);
    }

    test::Texts links;
};

TEST(QuickLaunchManager, OffersItselfAtEveryMainMenuWhenSwitchedOn) {
    const struct {
        const char* setting;
        bool present;
        test::Texts calls;
        std::size_t overlays;
    } cases[] = {
        {"true", true, {"init()", "showOptIn()", "showOptIn()", "showSettings()"}, 2},
        {"true", false, {}, 2},
        {"TRUE", true, {}, 0},
    };
    for (const auto& row : cases) {
        EnvironmentFixture host({.settings = {{"qui", row.setting}}});
        if (row.present) {
            host.app.system().standIns().install(QUICK_LAUNCH, "{}", "script");
        }
        test::Texts overlays;
        const QuickLaunchManager manager(host.environment,
                                         [&](const auto& location) { overlays.push_back(location); });
        for (const char* state :
             {"main_menu", "level_select", "playing", "level_end", "game_end", "main_menu"}) {
            manager.checkOverlaysWithGameLocation(state);
        }
        manager.showSettings();
        EXPECT_EQ(host.takeCalls(QUICK_LAUNCH), row.calls);
        EXPECT_EQ(overlays, test::Texts(row.overlays, "showQuickLaunchSettingsOverlay"));
    }
}

TEST(EasyPushNotificationManager, OpensTheLinkOfANotificationThatThePlayerActsOn) {
    EnvironmentFixture host(
        {.deployment = {{"pushAppId", "app-1"}, {"pushSenderNumber", "2155"}},
         .extensions = {{PUSH, R"({"calls": {"areNotificationsAvailable": {"answer": true}}})"}}});
    LinkRecorder opener;
    const EasyPushNotificationManager push(host.environment, opener);
    EXPECT_EQ(host.takeCalls(PUSH).back(), R"(init("app-1","2155",true))");

    host.raise(PUSH, "tokenRegistered", "", R"({"token": "t0ken"})");
    host.raise(PUSH, "tokenRegistrationFailed", "", R"({"errorId": 3, "errorMessage": "busy"})");
    host.raise(PUSH, "foregroundNotification", "", WITH_LINK);
    host.raise(PUSH, "resumedFromNotification", "", R"({"customPayload": {"coins": 5}})");
    host.raise(PUSH, "alertDismissed");
    EXPECT_THAT(opener.links, IsEmpty());

    host.raise(PUSH, "resumedFromNotification", "", WITH_LINK);
    host.raise(PUSH, "alertDismissed", "", WITH_LINK);
    EXPECT_THAT(opener.links, ElementsAre("market|details?id=a", "market|details?id=a"));
    EXPECT_THAT(host.lines, IsSupersetOf({"token was registered: ********", "reg failed: 3=busy", "coins: 5",
                                          "onForegroundNotificationm, payload=raw,2,Hi",
                                          "Alert dismissed, payload=raw,2,Hi"}));
    EXPECT_FALSE(host.logged("t0ken"));
}

TEST(EasyPushNotificationManager, StaysOutOfItWhenAbsentUnsupportedOrTurnedOff) {
    const test::AppSetup::Texts cases[] = {
        {},
        {{PUSH,
          R"({"calls": {"isSupported": {"answer": false}, "areNotificationsAvailable": {"answer": true}}})"}},
        {{PUSH, R"({"calls": {"areNotificationsAvailable": {"answer": false}}})"}},
    };
    for (const auto& extensions : cases) {
        EnvironmentFixture host({.extensions = extensions});
        LinkRecorder opener;
        const EasyPushNotificationManager push(host.environment, opener);
        host.raise(PUSH, "resumedFromNotification", "", WITH_LINK);
        EXPECT_FALSE(push.active());
        EXPECT_THAT(opener.links, IsEmpty());
        EXPECT_THAT(host.lines, ElementsAre("Push is not supported or is turned off..."));
    }
}

/// How often the developer trace holds `line`.
std::size_t timesTraced(const EnvironmentFixture& host, const std::string& line) {
    const auto lines = common::split(host.app.traceLog, '\n');
    return static_cast<std::size_t>(std::ranges::count(lines, line));
}

TEST(PollChannels, ABadChannelDoesNotStopTheOthers) {
    EnvironmentFixture host(
        {.settings = {{"not", "my_News1;a-b;a b;é;;last"}, {"ctx", "nookhub"}}, .extensions = {{POLL, ""}}});
    QMNotifyExtension::SharedContext context;
    startPollChannels(host.environment, context);
    EXPECT_THAT(host.takeCalls(POLL),
                ElementsAre("initExtension()", R"(checkPollService("my_News1","nookhub"))",
                            R"(checkPollService("","nookhub"))", R"(checkPollService("last","nookhub"))"));
    EXPECT_THAT(host.lines, Contains("Error creating poll service:Channel must be alphanumeric, no spaces, "
                                     "periods, symbols, etc.")
                                .Times(3));
    // A bridge object per channel, all on the one context.
    EXPECT_EQ(timesTraced(host, "in QMNotifyExtension Constructor"), 6U);
    EXPECT_EQ(timesTraced(host, "Creating extension context."), 1U);
}

TEST(PollChannels, WithoutTheExtensionEachChannelAsksForItAndLogsItsFailure) {
    EnvironmentFixture host({.settings = {{"not", "a;b"}}});
    QMNotifyExtension::SharedContext context;
    startPollChannels(host.environment, context);
    EXPECT_THAT(host.lines, Contains(StartsWith("Error creating poll service:")).Times(2));
    EXPECT_EQ(timesTraced(host, "Creating extension context."), 2U);
    EXPECT_EQ(timesTraced(host, "Failed to create extension context."), 2U);
}

} // namespace
} // namespace host
