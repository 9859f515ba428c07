/*
 * Runs InGameAd against a local TestServer that plays both the advert feed and the statistics
 * endpoint, and judges the outcome from outside: a pixel of the stage, the links opened and the
 * statistics received. A test first sets the feed's answer, then builds a Banner on the server's
 * address and loads it, because the feed is fetched during loading. Banner packs its own blue
 * advert, so blue on the stage tells that the packaged list was used, while red and green come
 * from the server's pictures. The server belongs to the HouseAds fixture and outlives the banners,
 * so its record of requests adds up over all banners of one test.
 */
#include "host/EnvironmentFixture.h"
#include "host/adservices/InGameAd.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/stores/AppContext.h"
#include "platform/display/Stage.h"
#include "support/ModuleBuilder.h"
#include "support/TestServer.h"

#include <fmt/format.h>

namespace host {
namespace {

using namespace testing;
using test::TestServer;

constexpr auto FEED = "/selector/ads/";
// Black is also what an advert without a usable picture leaves behind, so this colour alone can't
// tell a blank banner from an absent one; onStage() does that.
constexpr std::uint32_t NOTHING = 0x000000;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;

/// Each advert links to "https://shop/game" and its index, unless `links` has a link for it.
std::string listOf(const test::Texts& imageUrls, const test::Texts& links = {}) {
    // The foreign element checks that adverts are picked by tag: the ids still count from a0, and
    // the second advert is a1.
    std::string list = "<adverts><other/>";
    // The longer list decides the count. listOf({}, links) therefore makes one advert with an
    // empty picture address for each link, and listOf({}) makes a list without adverts.
    for (std::size_t index = 0; index < std::max(imageUrls.size(), links.size()); ++index) {
        list += fmt::format(R"(<advert id="a{0}" imageUrl="{1}" link="{2}"/>)", index,
                            index < imageUrls.size() ? imageUrls[index] : "",
                            index < links.size() ? links[index] : fmt::format("https://shop/game{}", index));
    }
    return list + "</adverts>";
}

/// A banner above a game, on a platform whose packaged list holds one blue advert.
struct Banner : test::EnvironmentFixture {
    explicit Banner(const TestServer& server, test::AppSetup::Texts settings = {{"ctx", "amazon"}},
                    int width = 600, int height = 1024)
        : EnvironmentFixture(
              {.settings = std::move(settings),
               .deployment = {{"houseAdServer", server.url()}, {"gameDataServer", server.url()}},
               .files = {{"ads/adverts-amazon.xml", listOf({"ads/blue.png"})},
                         {"ads/adverts-ark.xml", listOf({"ads/blue.png"})},
                         {"ads/blue.png", test::pngOf(300, 250, {BLUE})}},
               .width = width,
               .height = height}) {
        gameData.init("game", "device", "amazon");
        environment.screen.measure();
        // These two containers are the layers between which the banner goes. It is found at
        // childAt(1), below the second container, and raises the number of children from 2 to 3,
        // which onStage() tests.
        app.stage().add<platform::Container>();
        app.stage().add<platform::Container>();
    }

    // Loading is a chain in which one answer starts the next request, such as a failed feed, then
    // the packaged list, then its picture. One round isn't enough for that, so the steps repeat.
    void finishLoading() {
        for (int step = 0; step < 4; ++step) {
            app.settle();
            app.frames();
        }
    }
    void load() {
        ad.loadAndShowAd(100, 50);
        finishLoading();
    }
    // The point lies 20 pixels right of and below the banner's corner at (100, 50). Taps in the
    // tests use the same point.
    std::uint32_t shown() { return app.stage().colorAt(120, 70).rgb; }
    bool onStage() { return app.stage().numChildren() == 3; }

    // The order of these three members matters: the context takes gameData, and the ad takes both,
    // so each must be built after what it refers to.
    QMGameDataAPI gameData{app.runtime()};
    AppContext context{environment, gameData};
    InGameAd ad{environment, context, gameData, "com.game"};
};

struct HouseAds : Test {
    HouseAds() {
        server.on("/red.png", {test::pngOf(300, 250, {RED})});
        server.on("/green.png", {test::pngOf(300, 250, {GREEN})});
    }

    // Gives each statistic as "stat:data", in the order of arrival. Tests that don't care about
    // the order compare with UnorderedElementsAre.
    test::Texts statistics() const {
        test::Texts sent;
        for (auto request : server.requests("/api/logStat")) {
            sent.push_back(request.parameters["stat"] + ":" + request.parameters["data"]);
        }
        return sent;
    }

    TestServer server;
};

TEST_F(HouseAds, RotatesThroughTheFeedAndOpensTheTappedLink) {
    server.on(FEED, {listOf({server.url("red.png"), server.url("green.png"), "ads/blue.png"})});
    Banner banner(server);
    banner.load();
    EXPECT_EQ(server.requests(FEED).at(0).target, "/selector/ads/?d=amazon&g=com.game");
    EXPECT_EQ(banner.app.stage().childAt(1)->bounds(), (platform::Rect{100, 50, 300, 250}));
    // Three adverts and four colours show the wrap back to the first. The loop moves on once more
    // after the last check, so green, at index 1, is showing when the tap comes; hence the link
    // shop/game1 and the id a1.
    for (const std::uint32_t color : {RED, GREEN, BLUE, RED}) {
        EXPECT_EQ(banner.shown(), color);
        banner.ad.showNextAd();
    }
    banner.app.tap(120, 70);
    banner.app.settle();
    EXPECT_THAT(banner.app.windows().takeOpenedLinks(), ElementsAre("https://shop/game1"));
    EXPECT_THAT(statistics(), UnorderedElementsAre("9:", "5:a1", "6:shop/game1"));
}

TEST_F(HouseAds, AFeedOpensOnlyWebAndStoreLinksWhileThePackagedListKeepsItsOwn) {
    // Of these twelve links two open as web pages, the scheme in capitals included, and
    // nookdetails goes to the shop without a refusal. The other nine are refused, among them the
    // web link with a leading space and the shop scheme of another platform.
    const test::Texts links = {"https://shop/a",     "HTTP://shop/b",  "nookdetails://123",
                               "file:///etc/passwd", "/usr/bin/xterm", "ghelp:/etc/passwd",
                               "steam://run/1",      "apt:gimp",       "smb://host/share",
                               "data:text/html,hi",  " https://x/",    "nabidetails://a"};
    const auto tapEach = [](Banner& banner, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            banner.app.tap(120, 70);
            banner.ad.showNextAd();
        }
        return banner.app.windows().takeOpenedLinks();
    };
    server.on(FEED, {listOf({}, links)});
    Banner nook(server, {{"ctx", "nook"}});
    nook.load();
    EXPECT_THAT(tapEach(nook, links.size()), ElementsAre("https://shop/a", "HTTP://shop/b"));
    // The Nook shop's own links go to the shop.
    EXPECT_THAT(nook.lines, AllOf(Contains(StartsWith("Refused a link from outside the app:")).Times(9),
                                  Not(Contains(HasSubstr("nookdetails")))));

    server.on(FEED, {.status = 500});
    Banner packaged(server);
    // Must be written before load(), which reads the packaged list once the feed has failed with
    // status 500. The same kind of unusual scheme that a feed may not use opens from here.
    packaged.app.installation().write("ads/adverts-amazon.xml", listOf({}, {"shop://moor"}));
    packaged.load();
    EXPECT_THAT(tapEach(packaged, 1), ElementsAre("shop://moor"));
}

TEST_F(HouseAds, FallsBackToThePackagedListUnlessTheFeedIsMalformed) {
    // A feed that fails, holds no advert, breaks off or is far too long (50,000 adverts make about
    // 3 MB) gives way to the packaged blue advert. Broken XML that arrives whole does not: no
    // banner is placed at all.
    const std::pair<TestServer::Answer, std::uint32_t> cases[] = {
        {{.status = 500}, BLUE},
        {{"<adverts/>"}, BLUE},
        {{.body = listOf({"x"}), .delivery = TestServer::Answer::Delivery::CutShort}, BLUE},
        {{listOf(test::Texts(50'000, "x"))}, BLUE},
        {{"<adverts><advert"}, NOTHING},
    };
    for (const auto& [answer, color] : cases) {
        server.on(FEED, answer);
        Banner banner(server);
        banner.load();
        EXPECT_EQ(banner.shown(), color) << answer.body.substr(0, 40);
        EXPECT_EQ(banner.onStage(), color != NOTHING);
    }
}

// The amazon banner asks the feed first, so its one packaged read is already the fallback. The
// mobil8 banner asks no feed: its first read is of a packaged list that doesn't exist, and the
// fallback makes the second. The single feed request is counted over both banners.
TEST_F(HouseAds, GivesUpAfterOneFallback) {
    const auto attempts = [](const Banner& banner) {
        return std::count_if(banner.lines.begin(), banner.lines.end(),
                             [](const std::string& line) { return line.starts_with("loading:ads/"); });
    };
    Banner emptyList(server);
    emptyList.app.installation().write("ads/adverts-amazon.xml", "<adverts/>");
    emptyList.load();
    EXPECT_EQ(attempts(emptyList), 1);

    Banner noListAndNoFeed(server, {{"ctx", "mobil8"}});
    noListAndNoFeed.load();
    EXPECT_EQ(attempts(noListAndNoFeed), 2);
    EXPECT_THAT(server.requests(FEED), SizeIs(1));
    EXPECT_FALSE(emptyList.onStage() || noListAndNoFeed.onStage());
    EXPECT_THAT(statistics(), IsEmpty());
}

TEST_F(HouseAds, AFeedCanNameNoFileOutsideTheInstallationNorEndlessPictures) {
    Banner banner(server);
    const platform::Files& storage = banner.app.runtime().files();
    // The private picture is valid and red, so a path that got through would show as RED rather
    // than NOTHING.
    storage.write("private.png", test::pngOf(300, 250, {RED}));
    const std::string path = storage.folder() + "/private.png";
    test::Texts urls = {"app-storage:/private.png", path,
                        "file://" + path,           "ads/../../.." + path,
                        "app:/../.." + path,        "ads/adverts-ark.xml",
                        server.url("huge.png"),     ""};
    server.on("/huge.png", {test::pngOf(2049, 1024, {RED})});
    // Taken before the resize, which appends 992 adverts that share one green picture. The first
    // eight remain the ones that must stay blank.
    const std::size_t hostile = urls.size();
    urls.resize(1000, server.url("green.png"));
    server.on(FEED, {listOf(urls)});
    banner.load();
    for (std::size_t index = 0; index < hostile; ++index) {
        EXPECT_EQ(banner.shown(), NOTHING) << urls[index];
        banner.app.tap(120, 70);
        banner.ad.showNextAd();
    }
    EXPECT_THAT(banner.app.windows().takeOpenedLinks(), SizeIs(hostile)) << "a blank advert still takes taps";
    EXPECT_THAT(server.requests("/green.png"), SizeIs(Le(32U)));
}

// The same clip is offered from the installation and from the server. Only the packaged one is
// displayed; the downloaded one leaves the banner blank.
TEST_F(HouseAds, APackagedAdvertMayBeAClip) {
    const std::string clip = test::ModuleBuilder()
                                 .asset("face.png", test::pngOf(300, 250, {GREEN}))
                                 .display(R"(<picture asset="face.png"/>)")
                                 .bytes();
    server.on("/clip.pak", {clip});
    server.on(FEED, {listOf({"ads/clip.pak", server.url("clip.pak")})});
    Banner banner(server);
    banner.app.installation().write("ads/clip.pak", clip);
    banner.load();
    EXPECT_EQ(banner.shown(), GREEN);
    banner.ad.showNextAd();
    EXPECT_EQ(banner.shown(), NOTHING);
    EXPECT_THAT(banner.lines, Contains("can't smooth ad").Times(1));
}

// The forced mode scales against 1024x600 for a wide window and 600x1024 for a tall one, each axis
// by itself. At 512x300 both factors are 0.5, so (100, 50, 300, 250) becomes (50, 25, 150, 125);
// at 300x1024 only x and width are halved. The "ads" setting shrinks the size but leaves the
// position.
TEST_F(HouseAds, ScalesWithAnUnscaledStageAndWithTheSetting) {
    const struct {
        test::AppSetup::Texts settings;
        int width;
        int height;
        platform::Rect bounds;
    } cases[] = {
        {{{"stg", "noScaleForced"}}, 512, 300, {50, 25, 150, 125}},
        {{{"stg", "noScaleForced"}}, 300, 1024, {50, 50, 150, 250}},
        {{}, 512, 300, {100, 50, 300, 250}},
        {{{"ads", "0.5"}}, 600, 1024, {100, 50, 150, 125}},
    };
    for (auto row : cases) {
        row.settings["ctx"] = "ark";
        Banner banner(server, row.settings, row.width, row.height);
        banner.load();
        EXPECT_EQ(banner.app.stage().childAt(1)->bounds(), row.bounds);
    }
}

// Hiding during loading doesn't cancel the load: showAd() later displays the advert without
// another one.
TEST_F(HouseAds, ABannerHiddenWhileItLoadsStaysHiddenUntilItIsShown) {
    Banner banner(server);
    banner.ad.loadAndShowAd(100, 50);
    banner.ad.hideAd();
    banner.finishLoading();
    EXPECT_FALSE(banner.onStage());
    banner.ad.showAd();
    EXPECT_EQ(banner.shown(), BLUE);
}

// Shutting down before loadAndShowAd() has no effect, but afterwards it is final, even for a
// banner that is still loading: showing, moving on and loading again bring nothing back. The
// single statistic is counted over both banners and their three loads.
TEST_F(HouseAds, OnlyAPlacedBannerIsEndedByShuttingItDown) {
    server.on(FEED, {listOf({"ads/blue.png"})});
    Banner shown(server);
    shown.ad.shutdownAd();
    shown.load();
    EXPECT_TRUE(shown.onStage());
    shown.ad.shutdownAd();
    shown.ad.showNextAd();
    shown.ad.showAd();
    shown.load();
    EXPECT_FALSE(shown.onStage());

    Banner loading(server);
    loading.ad.loadAndShowAd(100, 50);
    loading.ad.shutdownAd();
    loading.finishLoading();
    EXPECT_FALSE(loading.onStage());
    EXPECT_THAT(statistics(), SizeIs(1));
}

} // namespace
} // namespace host
