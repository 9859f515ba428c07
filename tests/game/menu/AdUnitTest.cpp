/*
 * Shows menus with ad items against a local server that plays the ad network, and checks the
 * requests made and the pixels drawn. A test sets up its items and answers first, because requests
 * go out only when the menu is shown. The stage is blue, the box of an ad black and the banner
 * red, so one pixel tells which layer is on top.
 */
#include "game/menu/MenuFixture.h"
#include "game/menu/items/AdUnitItem.h"
#include "support/TestServer.h"

namespace game {
namespace {

using namespace test;

constexpr const char* BANNER = R"(<shape width="100" height="50" color="0xFF0000"/>)";

/// A blue stage with those items, and an ad network that answers with a red banner.
struct Ads {
    explicit Ads(std::string_view items)
        : menus(rootMenu(items) + R"(<menu id="next"/>)", "",
                {.deployment = {{"adUnitServer", server.url("units/")}}}) {
        menus.app.stage().setColor(BLUE);
        server.on("/units/", {.body = ModuleBuilder().display(BANNER).bytes()});
    }

    /// Shows the screen, and gives what the network has been asked for.
    Texts load() {
        menus.show();
        menus.app.settle();
        Texts targets;
        for (const auto& request : server.requests()) {
            targets.push_back(request.target);
        }
        return targets;
    }

    // Declared before `menus`, whose construction already needs the server's address.
    TestServer server;
    MenuFixture menus;
};

// A missing pool number is sent as 0 and one that cannot be read as NaN. An item with
// visible="false" still asks, while one hidden by its variable does not.
TEST(AdUnit, AsksOnceForItsUnitIfItsOwnRulesShowIt) {
    const std::pair<const char*, Texts> cases[] = {
        {R"(type="cpmstar" poolID="12" subPoolID="3")", {"/units/?poolid=12&subpoolid=3"}},
        {R"(type="cpmstar" subPoolID="x" visible="false")", {"/units/?poolid=0&subpoolid=NaN"}},
        {R"(type="cpmstar2" contentSpotId="abc")", {"/units/?contentspotid=abc"}},
        {R"(type="cpmstar2" visibleVar="!musicOn")", {}},
    };
    for (const auto& [attributes, expected] : cases) {
        Ads ads(fmt::format("<item {}/>", attributes));
        EXPECT_EQ(ads.load(), expected) << attributes;
    }
    Ads inEditor(R"(<item type="cpmstar"/>)");
    // Set before `load`, since showing the menu is what triggers the request.
    inEditor.menus.services.gameInBuilder = true;
    EXPECT_EQ(inEditor.load(), Texts());
}

TEST(AdUnit, ShowsOverABlackBoxUntilItIsUnloadedOrRemoved) {
    Ads ads(R"(<item type="cpmstar" x="20"/><item type="cpmstar2" y="300"/>)");
    ads.load();
    MenuFixture& menus = ads.menus;
    // The banner is 100 x 50 and starts at x 20, so (119, 49) is its last pixel. The black box
    // around it reaches to (319, 249).
    EXPECT_EQ(menus.rgbAt(119, 49), RED);
    EXPECT_EQ(menus.rgbAt(319, 249), 0U);
    EXPECT_EQ(menus.rgbAt(321, 249), BLUE);

    // Takes away the first ad with its box, though the item still counts as loaded; the other ad
    // stays. Unloading removes only the banner, and doing it twice is harmless.
    menus.screen().removeCPMstar();
    EXPECT_EQ(menus.rgbAt(50, 20), BLUE);
    EXPECT_TRUE(menus.item<AdUnitItem>(0).loaded());
    EXPECT_EQ(menus.rgbAt(50, 320), RED);

    menus.item<AdUnitItem>(1).unload();
    menus.item<AdUnitItem>(1).unload();
    EXPECT_EQ(menus.rgbAt(50, 320), 0U);
}

// Covers an error status, a body that is no module, a module lacking its picture and one with a
// different main entry. None is asked for again or logged.
TEST(AdUnit, AnyFailureLeavesTheBoxEmptyWithoutAWord) {
    const TestServer::Answer answers[] = {
        {.status = 500},
        {.body = "no module"},
        {.body = ModuleBuilder().display(R"(<picture asset="missing.png"/>)").bytes()},
        {.body = ModuleBuilder(R"(main="Preloader" library="game")").display(BANNER).bytes()},
    };
    for (const TestServer::Answer& answer : answers) {
        Ads ads(R"(<item type="cpmstar"/>)");
        ads.server.on("/units/", answer);
        EXPECT_EQ(ads.load().size(), 1U);
        EXPECT_EQ(ads.menus.rgbAt(50, 20), 0U);
        EXPECT_EQ(ads.menus.app.errorLog, "");
    }
}

TEST(AdUnit, AnAnswerMayComeAfterItsScreenHasGone) {
    Ads ads(R"(<item type="cpmstar"/>)");
    ads.menus.show();
    // Lets some frames pass without waiting for the answer, so that it arrives after the next menu
    // has replaced the item's screen.
    ads.menus.app.frames();
    ads.menus.show("next");
    ads.menus.app.settle();
    EXPECT_EQ(ads.menus.rgbAt(50, 20), BLUE);
}

} // namespace
} // namespace game
