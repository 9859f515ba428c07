/*
 * Checks the panel that offers more games: the address it opens, the area it covers, the picture
 * shown in place of a page, and when a tap closes it. Each test starts a host with a running game,
 * opens the panel through the controller or the game, and looks it up on the stage by name.
 */
#include "host/HostFixture.h"
#include "host/webviews/MoreGamesShim.h"

namespace host {
namespace {

using namespace testing;
using test::HostFixture;

// The cast is unchecked, so the name must belong to this type. With no panel on the stage the
// result is null, which tests use to see that it has closed.
std::shared_ptr<MoreGamesShim> panelOf(HostFixture& host) {
    return std::static_pointer_cast<MoreGamesShim>(host.find("moreGames"));
}

TEST(MoreGames, ThePageAddressNamesThePlatformTheAppAndTheDeveloper) {
    const std::pair<test::AppSetup::Texts, const char*> cases[] = {
        {{}, "null/"}, {{{"dev", "default"}}, ""}, {{{"dev", "wren"}}, "wren/"}};
    // Copies each row, because the rows are const and the platform is added to the settings.
    for (auto [settings, developer] : cases) {
        settings.insert({{"ctx", "mobil8"}});
        HostFixture host(
            {.settings = settings,
             .deployment = {{"moreGamesSite", "https://more/"}, {"coinGamesSite", "https://coins/"}}});
        host.start();
        // Starts with a slash although the sites end in one, so the expected address holds two in
        // a row. A missing developer is written as "null/", while "default" leaves the part out.
        const auto path = std::string("/v/2/mobile8/com.quillmarsh.test/") + developer;

        host.controller().showMoreGames("puzzles");
        EXPECT_EQ(panelOf(host)->pageAddress(), "https://more/" + path);
        host.pressBack();
        host.game()->call("showMorePocketChangeGames");
        EXPECT_EQ(panelOf(host)->pageAddress(), "https://coins/" + path);
    }
}

TEST(MoreGames, InRenderModeGpuThePageKeepsToTheCentredGame) {
    HostFixture host({.settings = {{"ctx", "ark"}},
                      .width = 1024,
                      .height = 600,
                      .windowExtras = "<renderMode>gpu</renderMode>"});
    host.start();
    host.services().context.yOffset = 40;
    host.controller().showMoreGames();
    // The offset is taken off at the top and the bottom: 600 - 2 * 40 = 520.
    EXPECT_EQ(panelOf(host)->pageArea(), (platform::Rect{0, 40, 1024, 520}));
}

TEST(MoreGames, APictureStandsInWhereNoPageIsAllowedAndATapClosesIt) {
    const struct {
        test::AppSetup::Texts settings;
        int width, height;
        std::uint32_t rgb;
    } cases[] = {
        {{{"ctx", "ark"}}, 600, 1024, 0xFF0000},
        {{{"ctx", "amazon"}, {"loc", "true"}}, 1024, 600, 0x0000FF},
        {{{"ctx", "ark"}, {"stg", "noScaleForced"}}, 2048, 900, 0x0000FF},
    };
    for (const auto& [settings, width, height, rgb] : cases) {
        test::TestServer server;
        HostFixture host({.settings = settings,
                          .deployment = {{"gameDataServer", server.url()}},
                          .files = {{"moregamesP.jpg", test::pngOf(600, 1024, {0xFF0000})},
                                    {"moregamesL.jpg", test::pngOf(1024, 600, {0x0000FF})}},
                          .width = width,
                          .height = height});
        host.start();
        host.game()->send("qmRequestShowMoreGames");
        host.app.frames();
        // The colour tells which picture was chosen, red for portrait and blue for landscape. A
        // point 5 pixels from the far corner also shows that it fills the window, even at 2048 by
        // 900, where the picture itself is only 1024 by 600.
        EXPECT_EQ(host.app.stage().colorAt(width - 5, height - 5).rgb, rgb);

        // Weak, so that the check after the tap shows that the panel is destroyed and not just off
        // the stage.
        const std::weak_ptr panel = panelOf(host);
        host.app.tap(10, 10);
        EXPECT_TRUE(panel.expired());
        EXPECT_EQ(host.game()->notices.back(), "qmwMoreGamesDismissed");
        host.app.settle();
        EXPECT_THAT(test::statisticsAt(server), Contains("3").Times(1));
    }
}

TEST(MoreGames, ATapClosesThePanelOnlyAfterThePageHasFailed) {
    HostFixture host({.settings = {{"ctx", "amazon"}}});
    host.start();
    host.controller().showMoreGames();
    // No frame has run since the panel opened, so the page has not failed yet and the tap must
    // leave the panel alone.
    host.app.stage().input().tap({300, 520});
    EXPECT_THAT(host.texts(), ElementsAre("Loading..."));

    host.app.frames(2);
    EXPECT_THAT(host.texts(), ElementsAre("This feature requires an internet connection.\n"
                                          "Please use your back button to return to the game."));
    host.app.tap(300, 520);
    EXPECT_FALSE(panelOf(host));
}

} // namespace
} // namespace host
