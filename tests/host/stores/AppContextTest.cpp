/*
 * Checks how the `ctx` setting picks a store and what follows from it: the names, the default and
 * direct links, and who receives a link that is opened. Each test builds a `StoreFixture`, passes
 * links to the handlers of its context, and reads the result from the debug log, the links given
 * to the system, the calls made to extensions and the reports at a local server. Direct links come
 * from a file that loads after construction, so frames must run before they can be found.
 */
#include "host/apis/QMGameDataAPI.h"
#include "host/extensions/AndroidOS.h"
#include "host/settings/Environment.h"
#include "host/stores/AppContext.h"
#include "support/TestApp.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The members build on one another, so their order matters. The log is connected before `context`
// is built because the context writes its line while being constructed.
struct StoreFixture {
    explicit StoreFixture(const test::AppSetup& setup) : app(setup) {
        // Runs after all members are built, so the context already exists when the game data gets
        // its ids.
        gameData.init("game", "device", "store");
    }

    test::TestApp app;
    Environment environment{app.runtime()};
    std::string debugLog;
    // Declared after `debugLog`, so that the connection goes first on destruction and never writes
    // to a string that is gone.
    platform::Connection logging =
        environment.debug.written.connect([this](const auto& line) { debugLog += line + "\n"; });
    QMGameDataAPI gameData{app.runtime()};
    AppContext context{environment, gameData};
};

// Several settings share a store: `nookhub` ends as "nook", `appebee` as "googleplay" and
// `mobiroo` as "ark", though unlike `ark` it keeps its more-games feature. Matching is by exact
// case, so "Amazon" counts as unknown and falls back to the desktop store.
TEST(AppContext, EachSettingChoosesItsStore) {
    const struct {
        const char* ctx;
        std::string name;
        const char* debugLine;
        // Empty means that the store has no default link. Otherwise it is the deployed site plus a
        // fixed path, or a scheme of the store's own that needs no site.
        std::optional<std::string> defaultLink;
        bool moreGames = true;
    } cases[] = {
        {"nook", "nook", "Nook Context"},
        {"nookhub", "nook", "NookHub Context"},
        {"amazon", "amazon", "Amazon Context", "https://a/gp/mas/dl/android?p="},
        {"appworld", "appworld", "AppWorld Context"},
        {"nabi", "nabi", "Nabi Context"},
        {"googleplay", "googleplay", "Google Context", "https://g/store/apps/details?id="},
        {"tstore", "tstore", "tStore Context"},
        {"appebee", "googleplay", "appebee Context", "https://g/store/apps/details?id="},
        {"ark", "ark", "Ark Context", {}, false},
        {"meep", "meep", "Meep Context", "meepstore://details?id="},
        {"mobil8", "mobile8", "Mobil8 Context", {}, false},
        {"opera", "opera", "Opera Context", "https://o/en_ua/?package="},
        {"synapsy", "synapsy", "Synapsy", "https://s/apk/"},
        {"mobiroo", "ark", "Ark Context"},
        {"samsung", "samsung", "Samsung Context", "samsungapps://ProductDetail/"},
        {"desktop", "desktop", "Desktop Context", "https://a/gp/mas/dl/android?p="},
        {"snappcloud", "snappcloud", "SnappCloud Context Created"},
        {"ios", "ios", "iOS Context Created"},
        {"Amazon", "desktop", "Unkown Context", "https://a/gp/mas/dl/android?p="},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.ctx);
        StoreFixture store({.settings = {{"ctx", expected.ctx}},
                            .deployment = {{"amazonStoreSite", "https://a/"},
                                           {"googlePlaySite", "https://g/"},
                                           {"operaStoreSite", "https://o/"},
                                           {"synapsyStoreSite", "https://s/"},
                                           {"houseAdServer", "https://h/"}}});
        EXPECT_EQ(store.context.getPlatformName(), expected.name);
        // Compares the whole log, so a second line written during construction would fail too.
        EXPECT_EQ(store.debugLog, std::string(expected.debugLine) + "\n");
        EXPECT_EQ(store.context.defaultDirectLink(), expected.defaultLink);
        EXPECT_EQ(store.context.useMoreGames(), expected.moreGames);
        EXPECT_EQ(store.context.testing(), expected.name == "desktop");
        EXPECT_EQ(store.context.inGameAdURL(), "https://h/selector/ads/?d=" + expected.name);
        EXPECT_EQ(store.context.localAdURL(), "ads/adverts-" + expected.name + ".xml");
    }
    // A value outside the named platforms still gets a text.
    EXPECT_EQ(platformToString(PlatformType{17}), "unknown");
}

// Without a site the result is no link at all, rather than a bare path with nothing in front of
// it.
TEST(AppContext, MakesUpNoLinkToASiteThatIsNotDeployed) {
    EXPECT_EQ(StoreFixture({.settings = {{"ctx", "amazon"}}}).context.defaultDirectLink(), std::nullopt);
}

TEST(AppContext, ReadsTheDirectLinksOfItsOwnPlatform) {
    // Begins with a UTF-8 byte order mark, which the reader must get past. The `amazon` element
    // appears twice, the name "a" is there twice within it, and "b" has no address.
    const std::string links = "\xEF\xBB\xBF"
                              R"(<directLinks>
        <amazon><link name="a" uri="amzn://first"/><link name="a" uri="amzn://second"/></amazon>
        <googleplay><link name="a" uri="market://a"/></googleplay>
        <amazon><link name="b"/></amazon></directLinks>)";

    StoreFixture amazon({.settings = {{"ctx", "amazon"}}, .files = {{"directLinks.xml", links}}});
    // Null at first, because the file has not been loaded before a frame has run.
    EXPECT_EQ(amazon.context.findDirectLink("a"), nullptr);
    amazon.app.frames();
    // Both `amazon` elements count, two links and one, and duplicates are kept. The search by name
    // returns the first match, and a link without an address is kept with an empty one.
    ASSERT_EQ(amazon.context.directLinks().size(), 3U);
    EXPECT_EQ(amazon.context.findDirectLink("a")->url, "amzn://first");
    EXPECT_EQ(amazon.context.findDirectLink("b")->url, "");

    StoreFixture google({.settings = {{"ctx", "appebee"}}, .files = {{"directLinks.xml", links}}});
    google.app.frames();
    ASSERT_EQ(google.context.directLinks().size(), 1U);
    // On this platform the app's id is added as a referrer, with the inner equals sign written as
    // %3D so that it stays part of the value.
    EXPECT_EQ(google.context.directLinks()[0].url, "market://a&referrer=utm_source%3Dcom.quillmarsh.test");
}

TEST(AppContext, GoesWithoutDirectLinksThatAreMissingOrBroken) {
    StoreFixture missing({});
    // The root element is never closed, so the whole file is given up and not even link "a" is
    // kept.
    StoreFixture broken({.files = {{"directLinks.xml", "<directLinks><desktop><link name='a'/>"}}});
    missing.app.frames();
    broken.app.frames();

    EXPECT_THAT(missing.debugLog, HasSubstr("Error loading direct link XML."));
    EXPECT_THAT(broken.debugLog, HasSubstr("Could not parse direct link xml data."));
    EXPECT_TRUE(broken.context.directLinks().empty());
}

// The reported text is what follows the first "://", so a second one inside the link survives, and
// a link without a scheme is reported whole. A store's own scheme goes to its extension only on
// that store and only in exact case: "NookDetails" goes to the system. On `snappcloud` and `ios`
// nothing is reported.
TEST(URLHandlers, SendEachLinkToTheSystemOrToTheStoreButNeverToBoth) {
    const struct {
        const char* ctx;
        const char* link;
        std::optional<std::string> statistic;
        const char* taker; ///< "system", an extension's id, or nobody.
        const char* call = "";
    } cases[] = {
        {"amazon", "web://page?next=app://other", "page?next=app://other", "system"},
        {"amazon", "moregames", "moregames", "system"},
        {"amazon", "nabidetails://com.x", "com.x", "system"},
        {"nabi", "nabidetails://com.x", "com.x", "com.lobbet.wrappertools", R"(launchNabiStore("com.x"))"},
        {"nabi", "https://x/", "x/", "system"},
        {"nook", "nookdetails://123", "123", "sdk.nooktools", R"(openShopDetails("123"))"},
        {"nook", "NookDetails://123", "123", "system"},
        {"snappcloud",
         "appplace://s/i",
         {},
         "com.quillmarsh.android",
         R"(launchViewIntent("appplace://s/i"))"},
        {"snappcloud", "https://x/", {}, "system"},
        {"ios", "something://x", {}, ""},
        {"ios", "https://x/", {}, "system"},
    };
    for (const auto& [ctx, link, statistic, taker, call] : cases) {
        SCOPED_TRACE(std::string(ctx) + " " + link);
        test::TestServer server;
        StoreFixture store({.settings = {{"ctx", ctx}},
                            .deployment = {{"gameDataServer", server.url()}},
                            .extensions = {{"com.lobbet.wrappertools", ""},
                                           {"sdk.nooktools", ""},
                                           {"com.quillmarsh.android", ""}}});
        store.context.urlHandler().handleURL(SimpleURL::parseString(link));
        store.app.settle();

        const bool toSystem = std::string_view(taker) == "system";
        // The vector is built from a count and a value, and the flag serves as the count: one copy
        // of the link if the system should get it, none otherwise. The next line does the same for
        // the extension, so each row also proves that the other side got nothing.
        EXPECT_EQ(store.app.windows().takeOpenedLinks(), std::vector<std::string>(toSystem, link));
        EXPECT_EQ(store.app.callsOf(taker), std::vector<std::string>(*call != 0, call));
        auto reports = server.requests();
        // Exactly one report, or none where the row has no statistic, so a link reported twice
        // fails as well.
        ASSERT_EQ(reports.size(), statistic ? 1U : 0U);
        if (statistic) {
            EXPECT_EQ(reports[0].parameters["stat"], "6");
            EXPECT_EQ(reports[0].parameters["data"], statistic);
        }
    }
}

// Links from outside pass a narrower gate than those given to `urlHandler`. Web addresses pass
// whatever the case of their scheme, but a leading space is enough for a refusal. Other schemes
// pass only on the store they belong to: `samsungapps` is taken on `samsung` and refused on
// `amazon`.
TEST(OutsideLinks, PassOnlyWebAddressesAndTheLinksOfTheStoreItself) {
    const struct {
        const char* ctx;
        const char* link;
        const char* taker; ///< "system", an extension's id, or nobody: refused.
    } cases[] = {
        {"amazon", "https://x/", "system"},
        {"amazon", "HTTP://x/", "system"},
        {"amazon", "market://details?id=a", ""},
        {"amazon", "nabidetails://com.x", ""},
        {"amazon", "samsungapps://ProductDetail/com.x", ""},
        {"amazon", "file:///etc/passwd", ""},
        {"amazon", "file:/etc/passwd", ""},
        {"amazon", "/usr/bin/xterm", ""},
        {"amazon", "ghelp:/etc/passwd", ""},
        {"amazon", "data:text/html,<b>hi</b>", ""},
        {"amazon", "javascript:alert(1)", ""},
        {"amazon", " https://x/", ""},
        {"amazon", "", ""},
        {"samsung", "samsungapps://ProductDetail/com.x", "system"},
        {"samsung", "meepstore://details?id=com.x", ""},
        {"meep", "meepstore://details?id=com.x", "system"},
        {"nabi", "nabidetails://com.x", "com.lobbet.wrappertools"},
        {"nook", "nookdetails://123", "sdk.nooktools"},
        {"nook", "NookDetails://123", ""},
        {"snappcloud", "appplace://s/i", "com.quillmarsh.android"},
    };
    for (const auto& [ctx, link, taker] : cases) {
        SCOPED_TRACE(std::string(ctx) + " " + link);
        StoreFixture store({.settings = {{"ctx", ctx}},
                            .extensions = {{"com.lobbet.wrappertools", ""},
                                           {"sdk.nooktools", ""},
                                           {"com.quillmarsh.android", ""}}});
        store.context.outsideLinks().handleURL(SimpleURL::parseString(link));

        const bool toSystem = std::string_view(taker) == "system";
        EXPECT_EQ(store.app.windows().takeOpenedLinks(), std::vector<std::string>(toSystem, link));
        if (!toSystem && *taker != 0) {
            // Only the number of calls matters here; their arguments are checked in the test of
            // the URL handlers.
            EXPECT_THAT(store.app.callsOf(taker), testing::SizeIs(1));
        }
        // Ties the refusal line to the outcome in both directions: it must end the log when nobody
        // takes the link and must not when somebody does.
        EXPECT_EQ(store.debugLog.ends_with(std::string("Refused a link from outside the app:") + link + "\n"),
                  *taker == 0);
    }
}

TEST(AndroidOS, SwallowsTheFailuresOfItsExtension) {
    // `logDebug` is set up to fail. The calls after it must still go out, and an exception that
    // got through would fail the test.
    test::TestApp app(
        {.extensions = {{"com.quillmarsh.android", R"({"calls": {"logDebug": {"fail": "no"}}})"}}});
    const AndroidOS android(app.runtime());
    android.logDebug("a");
    android.logError("b");
    android.makeToast("c");

    EXPECT_THAT(app.callsOf("com.quillmarsh.android"),
                ElementsAre(R"(logDebug("a"))", R"(logError("b"))", R"(makeToast("c"))"));
}

} // namespace
} // namespace host
