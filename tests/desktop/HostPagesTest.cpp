/*
 * Runs a whole host against a web server on loopback and checks which addresses a page may open,
 * which close it and which are refused. A test serves a page, has the host show it, taps its rows
 * and then turns the app until the effect appears. Three records tell the outcome: links handed to
 * the outside gather in `opened`, refusals stand in the debug log, and the server knows what was
 * really fetched.
 */
#include "desktop/Patience.h"
#include "host/HostFixture.h"
#include "host/webviews/MoreGamesShim.h"
#include "host/webviews/WebViewReviews.h"

#include <thread>

namespace host {
namespace {

using namespace testing;

/// A running host whose more-games site is on loopback.
class HostPagesTest : public Test {
protected:
    // The lime of the served pages, by which a test recognises on the stage that a page has been
    // drawn.
    static constexpr std::uint32_t PAGE_COLOR = 0x00FF00;
    // The site is set to end in `more/`, and the rest, with a slash of its own, is what the host
    // adds. A page served elsewhere would not be found.
    static constexpr auto MORE_GAMES = "more//v/2/amazon/com.quillmarsh.test/null/";

    HostPagesTest() { host.start(); }

    /// Each link is a row, 40 high.
    void serve(const std::string& path, const std::vector<std::string>& links, const std::string& script = "",
               test::TestServer::Answer::Delivery delivery = test::TestServer::Answer::Delivery::Whole) {
        std::string page =
            "<!DOCTYPE html><style>body{margin:0;background:lime} a{display:block;height:40px}</style>";
        for (const auto& link : links) {
            // The address stands in single quotes, so a link may contain double quotes, as the
            // script link below does, but no single ones.
            page += "<a href='" + link + "'></a>";
        }
        server.on("/" + path, {.body = page + "<script>" + script + "</script>",
                               .headers = {{"Content-Type", "text/html"}},
                               .delivery = delivery});
    }

    bool runUntil(const std::function<bool()>& done) {
        const auto turn = [this] {
            // The browser engine runs in real time, in processes of its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            host.app.frames();
            // Taking the links empties the app's list, so they are gathered here for the whole
            // test. A link shows up in `opened` only after a turn has run.
            std::ranges::copy(host.app.windows().takeOpenedLinks(), std::back_inserter(opened));
        };
        return test::repeatUntil(turn, done);
    }

    // The point lies below the rows of links and also inside the news view, which covers 100 to
    // 300 in height, so both kinds of page can use it.
    bool pageShows() { return host.app.stage().colorAt(200, 280).rgb == PAGE_COLOR; }

    // Goes the whole way from the game's own request. Tests that need no drawn page call the
    // controller directly.
    bool openMoreGames() {
        host.game()->send("qmRequestShowMoreGames");
        return runUntil([this] { return pageShows(); });
    }

    // Declared before the host, whose settings contain its address, and so also destroyed after
    // it.
    test::TestServer server;
    test::HostFixture host{
        {.settings = {{"ctx", "amazon"}}, .deployment = {{"moreGamesSite", server.url("more/")}}}};
    std::vector<std::string> opened;
};

TEST_F(HostPagesTest, EachCloseAddressClosesMoreGames) {
    for (const auto* address : {"HTTP://WRAPPER.CLOSE", "http://wrapper.close/", "wrapper://close/"}) {
        SCOPED_TRACE(address);
        serve(MORE_GAMES, {address});
        ASSERT_TRUE(openMoreGames());
        // The middle of the first row, which covers 0 to 40.
        host.app.tap(200, 20);
        // The panel has to be gone before the next round opens it again with another address.
        ASSERT_TRUE(runUntil([&] { return !host.find("moreGames"); }));
        EXPECT_EQ(host.game()->notices.back(), "qmwMoreGamesDismissed");
    }
    // A close address is used up by the host and not handed to the outside as a link.
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(HostPagesTest, FollowedWebLinksLeaveTheAppOtherLinksNoneAndThePageMayLoadItselfAgain) {
    // The tap runs a script which then changes the location. As it follows from a tap, it counts
    // as a followed link and goes out like the first.
    const auto script = "javascript:void(location=\"" + server.url("moor") + "\")";
    serve(MORE_GAMES,
          {server.url("away"), script, "steam://run/1", "wrapper://close", server.url(MORE_GAMES)});
    ASSERT_TRUE(openMoreGames());
    for (std::size_t link = 0; link < 2; ++link) {
        host.app.tap(200, 20 + 40.0 * link);
        // Waiting after each tap fixes the order in `opened` that is compared at the end.
        ASSERT_TRUE(runUntil([&] { return opened.size() > link; }));
    }
    for (const auto& [row, refused] : {std::pair{2, "steam://run/1"}, std::pair{3, "wrapper://close"}}) {
        host.app.tap(200, 20 + 40.0 * row);
        ASSERT_TRUE(runUntil([&] { return host.debugLog.ends_with(refused + std::string("\n")); }))
            << refused;
    }
    // The fifth row: 4 * 40 + 20 = 180.
    host.app.tap(200, 180);
    // One request came from opening the panel, the second from the link to the page itself.
    ASSERT_TRUE(runUntil([&] { return server.requests(std::string("/") + MORE_GAMES).size() == 2; }));

    EXPECT_THAT(opened, ElementsAre(server.url("away"), server.url("moor")));
    // The address was passed on without the page fetching it.
    EXPECT_THAT(server.requests("/away"), IsEmpty());
    EXPECT_TRUE(host.find("moreGames"));
}

TEST_F(HostPagesTest, APageScriptAloneOpensNothing) {
    for (const std::string& address :
         {std::string("steam://run/1"), std::string("ghelp:/etc/passwd"), std::string("smb://host/share"),
          std::string("apt:gimp"), server.url("away")}) {
        SCOPED_TRACE(address);
        // No row and no tap: the script changes the location by itself. So even the plain web
        // address, which a tap would send out, has to stay in.
        serve(MORE_GAMES, {}, "location.href = '" + address + "'");
        host.controller().showMoreGames();
        ASSERT_TRUE(runUntil([&] { return host.debugLog.ends_with("did not start:" + address + "\n"); }));
        // Closes the panel so that the next round loads the changed page.
        host.pressBack();
    }
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(server.requests("/away"), IsEmpty());
}

TEST_F(HostPagesTest, ARedirectLeavesTheApp) {
    // The server sends the page elsewhere, and this goes out without a tap, unlike a change made
    // by a script.
    server.on(std::string("/") + MORE_GAMES, {.status = 302, .headers = {{"Location", server.url("away")}}});
    host.controller().showMoreGames();
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }));
    EXPECT_THAT(opened, ElementsAre(server.url("away")));
    EXPECT_THAT(server.requests("/away"), IsEmpty());
}

TEST_F(HostPagesTest, APageThatCompletesAfterMoreGamesHasClosedIsOnlyLogged) {
    // The answer is held back until `release`, so that the panel can close in the middle of
    // loading.
    serve(MORE_GAMES, {}, "", test::TestServer::Answer::Delivery::Held);
    host.controller().showMoreGames();
    // Keeps the panel alive after it has left the stage, so that its children can still be
    // counted.
    const auto panel = std::static_pointer_cast<MoreGamesShim>(host.find("moreGames"));
    // Closing before the request has arrived would test a load that never began.
    ASSERT_TRUE(runUntil([&] { return !server.requests(std::string("/") + MORE_GAMES).empty(); }));
    host.pressBack();
    ASSERT_FALSE(host.find("moreGames"));

    server.release();
    const auto location = "load complete with location:" + server.url(MORE_GAMES) + "\n";
    // Searches the whole log, because the line with the title is written too and this one need not
    // be last.
    ASSERT_TRUE(runUntil([&] { return host.debugLog.find(location) != std::string::npos; }));
    EXPECT_THAT(host.debugLog, HasSubstr("load complete with page title:"));
    EXPECT_FALSE(pageShows());
    EXPECT_EQ(panel->numChildren(), 1U) << "only the status text";
}

TEST_F(HostPagesTest, APageThatFailsLeavesAMessageThatATapCloses) {
    // Nothing is served at the address, so the load fails.
    host.controller().showMoreGames();
    ASSERT_TRUE(
        runUntil([&] { return Value(host.texts(), ElementsAre(StartsWith("This feature requires"))); }));
    host.app.tap(200, 280);
    EXPECT_FALSE(host.find("moreGames"));
}

TEST_F(HostPagesTest, TheNewsStayHiddenUntilShownAndSendEveryLinkOut) {
    // A hidden page cannot be seen to load, so its script reports by fetching `/loaded`. The
    // single link leads to the page's own address and must still go out, other than on the
    // more-games page.
    serve("news", {server.url("news")}, "fetch('/loaded')");
    WebViewReviews news(host.app.runtime(), {100, 100, 300, 200}, host.services().context.outsideLinks(),
                        server.url("news"));
    news.hide();
    ASSERT_TRUE(runUntil([&] { return !server.requests("/loaded").empty(); }));
    EXPECT_FALSE(pageShows());

    news.show();
    ASSERT_TRUE(runUntil([&] { return pageShows(); }));
    // The view starts at 100, so 120 is the middle of its first row.
    host.app.tap(200, 120);
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }));
    EXPECT_THAT(opened, ElementsAre(server.url("news")));

    news.hide();
    EXPECT_FALSE(pageShows());
}

} // namespace
} // namespace host
