/*
 * Drives a web view with a real browser engine against a local server. Listeners connected by the
 * fixture count completed loads and record failures and the addresses the view asks about,
 * cancelling each one that is not `allowed`. Tests serve pages, load one, act on it through the
 * stage and wait for these records or for a colour or title. Loads started by the test itself are
 * not asked about, only what follows from a page or a redirect.
 */
#include "desktop/Patience.h"
#include "platform/display/StageFixture.h"
#include "platform/loop/Scheduler.h"
#include "platform/web/WebView.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <thread>

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;

/// A view of 300 by 200 at (100, 100) that cancels every navigation unless it leads to `allowed`.
class WebViewTest : public testing::Test {
protected:
    WebViewTest() {
        connections += view->loadCompleted.connect([this] { ++completions; });
        connections +=
            view->loadFailed.connect([this](const std::string& reason) { failures.push_back(reason); });
        connections += view->locationChanging.connect([this](Navigation& navigation) {
            navigations.push_back(navigation.address);
            // Compares the whole address, so one more slash or a query is enough for a cancel. A
            // test has to set `allowed` before the navigation starts.
            navigation.cancelled = navigation.address != allowed;
        });
    }

    // The path doubles as the title, which lets a test tell by `titled` which page is loaded.
    void serve(const std::string& path, const std::string& body) {
        server.on("/" + path, {.body = "<!DOCTYPE html><meta charset=utf-8><title>" + path +
                                       "</title>"
                                       "<style>body{margin:0} a{display:block;height:40px}</style>" +
                                       body,
                               .headers = {{"Content-Type", "text/html"}}});
    }

    bool runUntil(const std::function<bool()>& done) {
        const auto turn = [this] {
            // The engine works in processes of its own, so real time has to pass between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            app.frames();
        };
        return repeatUntil(turn, done);
    }

    // Waits for the first completion in the test. Once there has been one this returns at once, so
    // later loads need a wait of their own, such as for `completions == 2`.
    bool open(const std::string& body) {
        serve("page", body);
        view->load(server.url("page"));
        return runUntil([&] { return completions > 0; });
    }

    // Waits for the colour, since a completed load need not have been drawn yet.
    bool shows(Point point, Color color) {
        return runUntil([&] { return app.stage().colorAt(point.x, point.y) == color; });
    }

    bool titled(const std::string& title) {
        return runUntil([&] { return view->title() == title; });
    }

    // Counts over the whole test, because the list is not emptied between loads.
    bool navigated(std::size_t count) {
        return runUntil([&] { return navigations.size() >= count; });
    }

    TestServer server;
    TestApp app;
    // Needs the stage and the scheduler of `app`, which is therefore declared first.
    std::shared_ptr<WebView> view =
        app.stage().add<WebView>(app.runtime().scheduler(), Rect{100, 100, 300, 200});
    Connections connections;
    std::string allowed;
    int completions = 0;
    std::vector<std::string> failures;
    std::vector<std::string> navigations;
};

TEST_F(WebViewTest, LoadsOffTheStageThenShowsThePageAtTheWindowsDensityAndScrolls) {
    view->removeFromParent();
    ASSERT_TRUE(open("<div style='width:50px;height:100px;background:red'></div><div "
                     "style='height:900px;background:blue'></div>"));
    EXPECT_TRUE(titled("page"));
    EXPECT_EQ(view->location(), server.url("page"));
    EXPECT_TRUE(navigations.empty());

    // Twice the stage's 600 by 1024, so one stage unit covers two pixels of the window.
    app.windows().mainWindow().setSize({1200, 2048});
    app.stage().addChild(view);
    // The red block ends at x 150, which is pixel 300. The two points fall into pixels 299 and
    // 300, so an edge blurred by enlarging would match neither colour.
    EXPECT_TRUE(shows({149.7, 150}, RED));
    EXPECT_TRUE(shows({150.2, 150}, WHITE));
    // Just inside the lower edge at 300. The point 305 below lies outside and must show the bare
    // stage, although the page goes on.
    EXPECT_TRUE(shows({380, 295}, BLUE));
    EXPECT_EQ(app.stage().colorAt(380, 305), BLACK);

    app.stage().input().movePointer({120, 150});
    // The pointer is 50 below the top of the view, in red that is 100 high, so blue there needs a
    // scroll of more than 50.
    app.stage().input().turnWheel({0, -5});
    EXPECT_TRUE(shows({120, 150}, BLUE));
}

TEST_F(WebViewTest, AsksBeforeFollowingLinksAndCloseAddresses) {
    serve("next", "<body style='background:lime'>");
    allowed = server.url("next");
    ASSERT_TRUE(
        open("<a href='HTTP://WRAPPER.CLOSE'>1</a><a href='wrapper://close/'>2</a><a href='away'>3</a>"
             "<a href='blank' target=_blank>4</a><a href='next' style='background:red'>5</a>"));
    // The fifth link is the only coloured one, at 260 to 300. Once it is red the rows are drawn
    // and can be tapped.
    ASSERT_TRUE(shows({200, 280}, RED));
    for (std::size_t link = 0; link < 5; ++link) {
        app.tap(200, 120 + 40.0 * link);
        // The first four are cancelled, so the page stays in place for the next tap. The allowed
        // link has to come last because it replaces the page.
        ASSERT_TRUE(navigated(link + 1));
    }
    // The engine has lowered the case of the first address and added its slash. The fourth asked
    // for a new window and is still asked about here.
    EXPECT_THAT(navigations, ElementsAre("http://wrapper.close/", "wrapper://close/", server.url("away"),
                                         server.url("blank"), server.url("next")));
    EXPECT_TRUE(shows({200, 200}, GREEN));
    EXPECT_TRUE(server.requests("/away").empty());
    // A cancelled navigation is no failure.
    EXPECT_TRUE(failures.empty());
}

TEST_F(WebViewTest, AsksAboutScriptsAndRedirectsButNotAboutFrames) {
    serve("frame", "");
    // The script waits for `onload`, which comes after the frame has loaded, so the frame's
    // request is certain by the time the navigation is seen.
    ASSERT_TRUE(open("<iframe src='frame'></iframe><script>onload = () => location = 'scripted'</script>"));
    ASSERT_TRUE(navigated(1));
    EXPECT_EQ(server.requests("/frame").size(), 1U);

    server.on("/moved", {.status = 302, .headers = {{"Location", "/elsewhere"}}});
    // The load itself is not asked about, but the address the server redirects to is.
    view->load(server.url("moved"));
    ASSERT_TRUE(navigated(2));

    server.on("/back", {.status = 302, .headers = {{"Location", "/frame"}}});
    allowed = server.url("frame");
    view->load(server.url("back"));
    // One completion is the first page, the other the allowed redirect. The two cancelled
    // navigations add none.
    ASSERT_TRUE(runUntil([&] { return completions == 2; }));
    EXPECT_TRUE(titled("frame"));
    EXPECT_THAT(navigations, ElementsAre(server.url("scripted"), server.url("elsewhere"), allowed));
    EXPECT_TRUE(server.requests("/scripted").empty());
    EXPECT_TRUE(server.requests("/elsewhere").empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(WebViewTest, TakesKeys) {
    ASSERT_TRUE(open("<style>input{width:200px;height:50px;background:red} :focus{background:lime}</style>"
                     "<form action=sent><input name=q></form>"));
    // 190 across and 10 down in the field of 200 by 50, far from the typed text at its left end.
    ASSERT_TRUE(shows({290, 110}, RED));
    app.tap(150, 120);
    // The colour changes with the focus, so the keys that follow are sure to reach the field.
    ASSERT_TRUE(shows({290, 110}, GREEN));
    app.stage().input().typeText("Zoëx");
    app.stage().input().pressKey(Key::Backspace);
    app.stage().input().pressKey(Key::Enter);
    ASSERT_TRUE(navigated(1));
    // Enter submits the form, and the cancelled address still shows what was typed: Backspace took
    // the x, and ë is C3 AB in UTF-8.
    EXPECT_THAT(navigations, ElementsAre(server.url("sent?q=Zo%C3%AB")));
}

TEST_F(WebViewTest, ReportsEachPageThatCannotLoadOnce) {
    // The answer itself succeeds, but its type is nothing a page can show.
    server.on("/archive", {.body = "PK", .headers = {{"Content-Type", "application/zip"}}});
    std::size_t count = 0;
    for (const std::string& address :
         {TestServer::deadUrl(), TestServer().url(), server.url("missing"), server.url("archive"),
          std::string("file:///etc/passwd"), std::string()}) {
        view->load(address);
        // Still the old count right after the call: a failure is reported in a later turn, not
        // from within `load`. A second report for the address before would show up here too.
        EXPECT_EQ(failures.size(), count++);
        ASSERT_TRUE(runUntil([&] { return failures.size() >= count; })) << address;
    }
    EXPECT_EQ(completions, 0);
    // The same view must still load a good page after all those failures.
    EXPECT_TRUE(open("recovered"));
    EXPECT_EQ(failures.size(), count);
}

TEST_F(WebViewTest, KeepsPagesFromLocalFiles) {
    // Allowing the address takes the listener out of the question, so the engine itself has to
    // refuse the file.
    allowed = "file:///etc/passwd";
    // The attempt to go there may throw, hence the `try`, so that the `fetch` still runs. Its
    // outcome goes into the title, the one thing the test can read.
    ASSERT_TRUE(open(R"(<script>onload = () => {
        try { location = 'file:///etc/passwd'; } catch (error) {}
        fetch('file:///etc/passwd').then(() => document.title = 'read', () => document.title = 'refused');
    }</script>)"));
    EXPECT_TRUE(titled("refused"));
    EXPECT_EQ(view->location(), server.url("page"));
}

TEST_F(WebViewTest, MayBeDestroyedByItsOwnListenerWhileAnotherGoesOn) {
    // Empties the member and takes the view off the stage while its own signal is still calling
    // listeners. The temporary pointer is gone at the end of the statement, and an empty `view` is
    // the sign that this ran.
    connections += view->locationChanging.connect(
        [&](Navigation&) { std::exchange(view, nullptr)->removeFromParent(); });
    // Has none of the fixture's listeners and is not on the stage, yet must load another page
    // after its neighbour is gone.
    const auto other = std::make_shared<WebView>(app.runtime().scheduler(), Rect{0, 0, 10, 10});
    serve("closing", "<script>location = 'wrapper://close/'</script>");
    serve("other", "");
    other->load(server.url("closing"));
    view->load(server.url("closing"));
    ASSERT_TRUE(runUntil([&] { return !view; }));
    other->load(server.url("other"));
    EXPECT_TRUE(runUntil([&] { return other->title() == "other"; }));
}

} // namespace
} // namespace platform
