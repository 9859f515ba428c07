/*
 * Runs shipped overlays in a host with test settings, and checks what they show and what they tell
 * the game or an extension. Overlay puts the pack from the installation into the host's files and
 * starts it. The tests then make the game's calls, tap the overlay's nodes, and read the texts,
 * notices and calls that follow.
 */
#include "host/HostFixture.h"

namespace test {
namespace {

using namespace testing;

/// A running host with one of the shipped overlays.
struct Overlay : HostFixture {
    Overlay(const std::string& name, AppSetup::Texts settings)
        : HostFixture(setupFor(name, std::move(settings))) {
        start();
    }

    // This is static because its result is needed to construct the base, before the Overlay itself
    // exists.
    static AppSetup setupFor(const std::string& name, AppSetup::Texts settings) {
        // An "ovr" already given in the settings would stay, since emplace does not replace an
        // existing key.
        settings.emplace("ovr", name);
        return {.settings = settings,
                .extensions = {{"com.vro.quicklaunch", ""}},
                .files = {{name + ".pak", platform::Files(LAMPLIGHTER_INSTALLATION).read(name + ".pak")}}};
    }
};

TEST(ShippedOverlays, TheNotificationTogglesRememberTheirAnswer) {
    for (const auto& [name, games] : {std::pair("notifyDynamic", "new cosy games?"),
                                      std::pair("notifyHiddenObject", "new hidden object games?")}) {
        SCOPED_TRACE(name);
        Overlay host(name, {{"var", "notifyChannel,cosyNews;channelName,cosy"}});
        host.game()->call("reportGameState", {"main_menu"});
        EXPECT_THAT(host.texts(), ElementsAre(EndsWith(games), "No", "Tap to toggle"));
        // The toggle starts at "No", so the first tap must give "Yes!" and the second "No" again.
        // Each answer is read after another game state is reported.
        for (const auto* answer : {"Yes!", "No"}) {
            host.tap("notice");
            host.game()->call("reportGameState", {"game_end"});
            EXPECT_THAT(host.texts(), Contains(answer));
        }
        if (name == std::string_view("notifyDynamic")) {
            host.tap("close");
            EXPECT_THAT(host.texts(), IsEmpty());
        }
    }
}

TEST(ShippedOverlays, QuickLaunchLeadsToItsSettings) {
    Overlay host("quickLaunch", {{"qui", "true"}});
    host.game()->call("reportGameState", {"main_menu"});
    host.tap("notice");
    EXPECT_THAT(host.app.callsOf("com.vro.quicklaunch"), Contains("showSettings()"));
}

TEST(ShippedOverlays, TheTesterChoosesHowARewardedVideoEnds) {
    Overlay host("testRewardedVideo", {});
    for (const auto* button : {"Reward", "Fail"}) {
        host.game()->call("requestRewardedVideo");
        host.tap(button);
        EXPECT_THAT(host.texts(), IsEmpty());
    }
    // The notices pile up over both rounds, so their order shows that Reward completed the first
    // video and Fail ended the second.
    EXPECT_THAT(host.game()->notices, ElementsAre("qmSetPlatform", "rewardVideoComplete", "rewardVideoFail"));
}

} // namespace
} // namespace test
