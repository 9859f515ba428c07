/*
 * Drives the host in picker mode through a test app: the tests tap buttons by name, move the app's
 * clock on, and read the outcome from the stage, the logs, the stored records and a local server.
 * Most of them start from a `Picker`, whose constructor adds the default settings and files to the
 * test's own and then runs the app until the picker shows. Loading takes frames and reports take
 * network time, so a step that depends on either first runs frames, advances the clock or settles
 * the app. The later tests cover the player name field that sits on the same picker.
 */
#include "host/HostFixture.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Records.h"

#include <fmt/core.h>

namespace host {
namespace {

using namespace testing;

// The shape gives the button an area to hit. At 40 high, buttons placed 50 apart do not overlap,
// so a tap reaches just one of them.
std::string button(const std::string& name, int y) {
    return fmt::format("<container name='{}' y='{}'><shape width='100' height='40'/></container>", name, y);
}

std::string pickerOf(const std::string& children) {
    return test::ModuleBuilder().display(children).bytes();
}

// Two pages, the second hidden at first, with the text fields outside both so that they stay when
// the page changes. Some names lead nowhere on purpose: there is no page 9 and no file for `lost`.
// The banner's x of 200.6 is there to be rounded.
const std::string TWO_PAGES =
    "<container name='page_1'>" + button("btn_loadgame_game_big", 0) + button("btn_showpage_2", 50) +
    button("btn_showpage_9", 100) + button("btn_showNextAd", 150) + button("btn_quit", 200) +
    button("btn_moregames", 250) + button("btn_loadgame_lost", 300) +
    button("btn_openapppurchasepage_moor", 350) + button("btn_openapppurchasepage_com.fen", 400) +
    R"(<shape name='event_reportGameState_mainMenu'/> <shape name='content_ad300x250_cosy' x='200.6' y='500'/>
       </container>
       <container name='page_2' visible='false'>)" +
    button("btn_showpage_1", 0) +
    R"(<shape name='content_webview_tips' x='20' y='100' width='300' height='200'/></container>
       <text name='txt_playerName' input='true' y='900' width='300' height='40'/>
       <text name='txt_deviceId' y='950' width='300' height='40'/>)";

/// The host in picker mode, with the picker showing.
struct Picker : test::HostFixture {
    // `withPicker` is static because it runs before the base class exists. The advance gets past
    // the start-up, so a test that needs to act earlier, or to resize the window first, has to
    // build a `HostFixture` itself.
    explicit Picker(test::AppSetup setup = {}) : HostFixture(withPicker(std::move(setup))) {
        app.advance(1600);
    }

    static test::AppSetup withPicker(test::AppSetup setup) {
        // `insert` leaves a key that is already present alone, so a test's own `ctx` or
        // `combopicker.pak` wins over these defaults.
        setup.settings.insert({{"mod", "multi"}, {"ctx", "ark"}, {"dso", "skip"}});
        setup.files.insert({{"combopicker.pak", pickerOf(TWO_PAGES)},
                            {"ads/adverts-ark.xml", "<adverts><advert id='a'/><advert id='b'/></adverts>"}});
        return setup;
    }

    /// Taps, and lets local files load.
    void press(std::string_view name) {
        tap(name);
        app.frames(3);
    }

    // Gives the id of the advert on the stage, or an empty string when there is no banner. With
    // just two adverts, one step changes the id and two steps bring the old one back, so comparing
    // with the id from before also catches a double step.
    std::string advert() { return find("advert:a") ? "a" : find("advert:b") ? "b" : ""; }

    // Counts occurrences of a piece of text, not whole lines, so a prefix such as "location of:"
    // counts the reports for every location.
    std::size_t timesLogged(const std::string& line) const {
        std::size_t count = 0;
        for (auto at = debugLog.find(line); at != std::string::npos; at = debugLog.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST(Picker, GivesWayToTheGameAndComesBackWhenItQuits) {
    test::TestServer server;
    Picker host({.deployment = {{"gameDataServer", server.url()}}});
    // With the picker up, `pressBack` yields true. It yields false while a game runs, is still
    // loading or has failed to load, since the key then leads back to the picker.
    EXPECT_TRUE(host.pressBack());
    const auto before = host.advert();

    host.press("btn_loadgame_game_big");
    ASSERT_TRUE(host.game());
    EXPECT_FALSE(host.find("picker"));
    EXPECT_EQ(host.advert(), "");

    // Stands for a game that changes the scale mode and leaves it so; the returning picker has to
    // put `ShowAll` back.
    host.app.stage().setScaleMode(platform::ScaleMode::ExactFit);
    // This playing time comes back in the report: 2000 on the clock becomes the 2 at the end of
    // the "32:" entry.
    host.app.advance(2000);
    host.game()->send("qmRequestQuitGame");
    EXPECT_EQ(host.app.stage().childAt(0), host.find("picker"));
    EXPECT_EQ(host.app.stage().scaleMode(), platform::ScaleMode::ShowAll);
    EXPECT_THAT(host.advert(), AllOf(Ne(""), Ne(before)));
    EXPECT_FALSE(host.app.system().exited());

    // Leaving by the back key reports no end of play.
    host.press("btn_loadgame_game_big");
    EXPECT_FALSE(host.pressBack());
    EXPECT_TRUE(host.find("picker"));
    host.app.settle();
    // Two games were started, hence two "31:" entries, but only the one that asked to quit adds a
    // "32:" entry. The app is settled first so that the reports have reached the server.
    EXPECT_THAT(test::statisticsAt(server),
                AllOf(Contains("31:com.quillmarsh.probe").Times(2), Contains(StartsWith("32:")).Times(1),
                      Contains("32:com.quillmarsh.probe,2")));

    host.press("btn_quit");
    EXPECT_TRUE(host.app.system().exited());
}

// The game answers the quitting notice with another quit request, which arrives while the host is
// still busy ending it. Both ways out are tried, and each must show the picker, move the banner
// and dispose of the game a single time.
TEST(Picker, AGameThatAsksToQuitAsItIsToldItIsQuittingBringsThePickerBackOnce) {
    test::TestServer server;
    Picker host({.deployment = {{"gameDataServer", server.url()}}});
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        host.press("btn_loadgame_game_big");
        // Holding the game keeps its list of notices readable after the host has disposed of it.
        const auto game = host.game();
        ASSERT_TRUE(game);
        game->fields["gameHandlesBackButton"] = false;
        // Captures a plain reference to the game. A shared pointer stored in the game's own
        // callback would keep the game alive for good.
        game->onNotice = [&game = *game](const std::string& notice) {
            if (notice == "qmwGameQuitting") {
                game.send("qmRequestQuitGame");
            }
        };
        const auto before = host.advert();
        const auto shown = host.timesLogged("showing picker");
        if (byBackKey) {
            host.pressBack();
        } else {
            game->send("qmRequestQuitGame");
        }
        EXPECT_EQ(host.timesLogged("showing picker"), shown + 1);
        EXPECT_THAT(host.advert(), AllOf(Ne(""), Ne(before))) << "the banner moved on once";
        EXPECT_THAT(game->notices, ElementsAre("qmSetPlatform", "qmwGameQuitting", "__dispose"));
    }
    host.app.settle();
    // Covers both passes: the one ended by the back key adds no "32:" entry, although the game
    // sends its quit request there too.
    EXPECT_THAT(test::statisticsAt(server), Contains(StartsWith("32:")).Times(1));
}

// Each round starts a game and ends it at one of four points: at once, after 1500, or after 3100
// by the back key or by the game's own request. Children, timers and frame listeners must then be
// back at their first counts, so a single leftover fails the round that caused it.
TEST(Picker, FiftyRoundsLeaveNothingBehindWhereverTheyAreCutShort) {
    Picker host({.settings = {{"spl", "true"}}, .files = {{"qmSplashAnim.dat", pickerOf("<shape/>")}}});
    const auto& loop = host.app.system().loop();
    const auto footprint = [&] {
        return std::tuple(host.app.stage().numChildren(), loop.timerCount(), loop.frame.size());
    };
    const auto atFirst = footprint();

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        host.tap("btn_loadgame_game_big");
        host.app.advance(std::array{0, 1500, 3100, 3100}[round % 4]);
        // A weak pointer, so that the test does not itself keep the game alive and spoil the
        // `expired` check. In the early rounds there may be no game yet; it is locked only in
        // rounds where the game must be up.
        const std::weak_ptr game = host.game();
        if (round % 4 >= 2) {
            ASSERT_THAT(game.lock()->notices, ElementsAre("qmSetPlatform"));
        }
        if (round % 4 == 3) {
            game.lock()->send("qmRequestQuitGame");
        } else {
            host.pressBack();
        }
        host.app.advance(3200);
        ASSERT_TRUE(game.expired());
        ASSERT_FALSE(host.game());
        ASSERT_EQ(footprint(), atFirst);
    }
}

TEST(Picker, TheBackKeyAbandonsALoadAndRecoversFromAFailedOne) {
    Picker host;
    // Uses `tap` and not `press`, because the frames that `press` runs could finish the load
    // before the back key arrives.
    host.tap("btn_loadgame_game_big");
    EXPECT_FALSE(host.pressBack());
    // Gives an abandoned load the time to finish, so that a missing success line means it was
    // really dropped.
    host.app.advance(100);
    EXPECT_THAT(host.debugLog, Not(HasSubstr("Game Loaded successfully.")));

    host.press("btn_loadgame_lost");
    EXPECT_THAT(host.app.errorLog, ContainsRegex("could not load game:.*lost.pak"));
    EXPECT_FALSE(host.pressBack());
    EXPECT_TRUE(host.find("picker"));
}

TEST(Picker, PagesTakeTheirBannerAndNewsWithThem) {
    Picker host;
    const auto reports = [&] { return host.timesLogged("location of:main_menu"); };
    const auto news = Contains("Please check your internet connection.");
    EXPECT_EQ(reports(), 1U) << "the page is both the first child and visible";
    // The banner lands on whole pixels: x 200.6 becomes 201.
    EXPECT_EQ(host.find("advert:" + host.advert())->localToGlobal({}), (platform::Point{201, 500}));

    // There is no page 9, so the current page and its banner have to stay.
    host.press("btn_showpage_9");
    EXPECT_TRUE(host.find("page_1"));
    EXPECT_NE(host.advert(), "");

    host.press("btn_showpage_2");
    EXPECT_FALSE(host.find("page_1"));
    EXPECT_EQ(host.advert(), "");
    EXPECT_THAT(host.consoleLog,
                HasSubstr("newsfeed/ark/tips\nshowing web view:(x=20, y=100, w=300, h=200)"));
    EXPECT_THAT(host.texts(), news);
    // The panel takes the news off the stage while it is open, and closing it brings the news back
    // without another page change.
    host.controller().showMoreGames();
    EXPECT_THAT(host.texts(), Not(news));
    host.pressBack();
    EXPECT_THAT(host.texts(), news);

    host.press("btn_showpage_1");
    EXPECT_THAT(host.texts(), Not(news));
    EXPECT_EQ(reports(), 2U);
    // Bound twice, the button would go round both adverts.
    const auto before = host.advert();
    host.press("btn_showNextAd");
    EXPECT_THAT(host.advert(), AllOf(Ne(""), Ne(before)));
    host.press("btn_moregames");
    EXPECT_TRUE(host.find("moreGames"));
}

// Here the extension takes the request, so the host opens no panel of its own and has no reason to
// remove the news.
TEST(Picker, TheNewsStaysWhenAnAdNetworkShowsItsOwnMoreGames) {
    Picker host({.settings = {{"hua", ""}}, .extensions = {{"sdk.huale", ""}}});
    const auto news = Contains("Please check your internet connection.");
    host.press("btn_showpage_2");
    host.controller().showMoreGames();
    EXPECT_THAT(host.app.callsOf("sdk.huale"), ElementsAre("showMoreGames()"));
    EXPECT_FALSE(host.find("moreGames"));
    EXPECT_THAT(host.texts(), news);
}

// `moor` has a link under the platform in use and is opened. `com.fen` has none, so nothing opens
// and only a console line is left.
TEST(Picker, PurchaseButtonsKnowOnlyDirectLinks) {
    Picker host(
        {.settings = {{"ctx", "samsung"}},
         .files = {{"directLinks.xml", "<l><samsung><link name='moor' uri='shop://moor'/></samsung></l>"}}});
    host.press("btn_openapppurchasepage_moor");
    host.press("btn_openapppurchasepage_com.fen");
    EXPECT_THAT(host.app.windows().takeOpenedLinks(), ElementsAre("shop://moor"));
    EXPECT_THAT(host.consoleLog, EndsWith("app purchase page for: com.fen\n"));
}

// The first child reports its location even when hidden, but its banner and web view stay away.
// `buried` is neither first nor named as a page, and `page` lacks a number, so neither of them
// reports: one report in all.
TEST(Picker, AHiddenFirstChildReportsButShowsNothing) {
    Picker host({.files = {{"combopicker.pak", pickerOf(R"(<container name='page_0' visible='false'>
        <shape name='event_reportGameState_level'/><shape name='content_ad300x250_a'/><shape name='content_webview_a'/>
        </container><container name='buried'><shape name='event_reportGameState_never'/></container>
        <container name='page'><shape name='event_reportGameState_nameless'/></container>)")}}});
    EXPECT_EQ(host.timesLogged("location of:"), 1U);
    EXPECT_THAT(host.debugLog, HasSubstr("location of:level"));
    EXPECT_EQ(host.advert(), "");
    EXPECT_THAT(host.consoleLog, AllOf(HasSubstr("Opening newsfeed to"), Not(HasSubstr("showing web view"))));
}

TEST(Picker, NamesThatLackTheirArgumentAreReported) {
    const std::pair<std::string, const char*> cases[] = {
        {"content", " is a content type"},
        {"content_ad300x250", " is an game ad"},
        {"btn", " is a btn type"},
        {"btn_showpage", " is btn of type showpage"},
        {"btn_moregamescategory", " is btn of type moregamescategory"},
        {"btn_openapppurchasepage", " is btn of type openAppPurchasePage"},
        {"btn_loadgame", " is btn of type loadgame"},
    };
    // These names also lack something, an argument or the expected kind of object, but must pass
    // without a complaint. The newline count below proves it: one line for each row of `cases` and
    // none for these.
    std::string children =
        "<shape name='event'/><shape name='event_reportGameState'/><shape name='content_webview'/>"
        "<shape name='btn_quit'/><shape name='txt_playerName'/><shape name='page_1'/>";
    for (const auto& [name, complaint] : cases) {
        children += button(name, 0);
    }
    Picker host({.files = {{"combopicker.pak", pickerOf(children)}}});

    EXPECT_EQ(std::ranges::count(host.consoleLog, '\n'), std::ssize(cases));
    for (const auto& [name, complaint] : cases) {
        EXPECT_THAT(host.consoleLog, HasSubstr("Error: " + name + complaint));
    }
}

TEST(Picker, IsPlacedAndScaledAsTheSettingsSay) {
    using enum platform::ScaleMode;
    // `cox` and `coy` set the scale by hand. In the second row `csc` replaces it with the window's
    // size over 1024 by 600: 2048/1024 is 2 and 900/600 is 1.5. In the third row the scale stays
    // as set and the picker is centred: (1004 - 1024) / 2 is -10. In the last row a width of 700
    // ends in `ExactFit` with no placement at all.
    const struct {
        test::AppSetup::Texts settings;
        platform::Size window;
        platform::Matrix placement;
        platform::ScaleMode mode;
    } cases[] = {
        {{{"stg", "noScaleForced"}, {"cox", "0.5"}}, {600, 1004}, {0.5, 0, 0, 1, 0, 0}, NoScale},
        {{{"stg", "noScaleForced"}, {"cox", "0.5"}, {"csc", "true"}},
         {2048, 900},
         {2, 0, 0, 1.5, 0, 0},
         NoScale},
        {{{"stg", "noScale"}, {"coy", "2"}, {"csc", "true"}}, {600, 1004}, {1, 0, 0, 2, 0, -10}, NoScale},
        {{{"stg", "noScale"}}, {700, 1004}, {}, ExactFit},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Not a `Picker`, because the window must have its size before the clock advances and the
        // picker is placed.
        test::HostFixture host(Picker::withPicker({.settings = row.settings}));
        host.app.windows().mainWindow().setSize(row.window);
        host.app.advance(1600);
        EXPECT_EQ(host.find("picker")->matrix(), row.placement);
        EXPECT_EQ(host.services().context.yOffset, row.placement.ty);
        EXPECT_EQ(host.app.stage().scaleMode(), row.mode);
    }
}

TEST(Picker, AStoredPickerComesFirstUnlessItIsBroken) {
    test::TempDir storage;
    storage.write("files/combopicker.pak", pickerOf("<shape name='fresh'/>"));
    EXPECT_TRUE(Picker({.storageFolder = storage.folder()}).find("fresh"));

    // The first is no module at all; the others are modules whose content fails, through a picture
    // that is absent and a very large rotated text. Each must end in the same single error line
    // and the packaged picker.
    for (const auto& broken : {std::string("damaged"), pickerOf("<picture asset='absent.png'/>"),
                               pickerOf("<text rotation='10' width='2000' height='2000'/>")}) {
        // Written anew each time, since the host removes the broken file.
        storage.write("files/combopicker.pak", broken);
        Picker host({.storageFolder = storage.folder()});
        EXPECT_TRUE(host.find("page_1"));
        EXPECT_THAT(host.app.errorLog,
                    StartsWith("The stored app-storage:/combopicker.pak cannot be loaded, so "
                               "it is removed and the packaged combopicker.pak takes its "
                               "place: "));
        EXPECT_EQ(std::ranges::count(host.app.errorLog, '\n'), 1);
        EXPECT_FALSE(storage.exists("files/combopicker.pak"));
    }

    // With both copies damaged there is no picker to show; the host logs the failure and the back
    // key still yields true.
    storage.write("files/combopicker.pak", "damaged");
    Picker neither({.files = {{"combopicker.pak", "damaged"}}, .storageFolder = storage.folder()});
    EXPECT_TRUE(neither.pressBack());
    EXPECT_THAT(neither.app.errorLog, HasSubstr("Could not load the picker: "));
}

TEST(Picker, AStoredGameThatCannotBeLoadedGivesWayToThePackagedOne) {
    for (const auto& broken : {std::string("garbage"), test::probeModule("Classless")}) {
        test::TempDir storage;
        storage.write("files/game.pak", broken);
        Picker host({.storageFolder = storage.folder()});
        host.press("btn_loadgame_game_big");
        // The packaged game is loaded only after the stored one has failed, which takes more
        // frames than `press` runs.
        host.app.frames(3);
        ASSERT_TRUE(host.game());
        EXPECT_THAT(host.game()->notices, ElementsAre("qmSetPlatform"));
        EXPECT_THAT(host.app.errorLog, StartsWith("The stored app-storage:/game.pak cannot be loaded"));
        EXPECT_EQ(std::ranges::count(host.app.errorLog, '\n'), 1);
        EXPECT_FALSE(storage.exists("files/game.pak"));
    }
}

TEST(Picker, LoadsAfterTheDailyUpdateThatMayReplaceIt) {
    test::TestServer server;
    server.on("/daily_level/lnm/", {"<files><file name='combopicker.pak' md5='1'/></files>"});
    server.on("/daily_level/lnm/combopicker.pak", {pickerOf("<shape name='fresh'/>")});
    Picker host({.settings = {{"dup", ""}}, .deployment = {{"gameDataServer", server.url()}}});
    // The download needs real network time, which advancing the clock does not supply. The
    // packaged picker must not be taken in the meantime.
    host.app.settle();
    host.app.frames(3);
    EXPECT_TRUE(host.find("fresh"));
    EXPECT_FALSE(host.find("dailyLevels"));
}

/// Gives the name field the focus and replaces its text, as a player would.
void typeName(Picker& host, const std::string& name) {
    auto& input = host.app.stage().input();
    host.tap("txt_playerName");
    input.pressKey(platform::Key::End);
    // Twenty is more than the longest text these tests leave in the field. The End key comes first
    // because Backspace erases only what is before the caret.
    for (int erased = 0; erased < 20; ++erased) {
        input.pressKey(platform::Key::Backspace);
    }
    input.typeText(name);
}

// The greeting is only for display: focus strips it down to the bare name, and leaving the field
// puts it back. A tap at (590, 10) hits no button or field and so takes the focus away. The first
// host sits in its own block so that it is gone before the second opens the same folder.
TEST(PlayerNameField, KeepsTheNameFromRunToRun) {
    test::TempDir storage;
    {
        Picker host({.storageFolder = storage.folder()});
        EXPECT_THAT(host.texts(), ElementsAre("Welcome Player"));
        EXPECT_EQ(host.app.runtime().records().load("sel_name")["name"], "Player");
        host.tap("txt_playerName");
        EXPECT_THAT(host.texts(), ElementsAre("Player"));
        typeName(host, "Wren");
        host.app.tap(590, 10);
    }
    Picker host({.storageFolder = storage.folder()});
    EXPECT_THAT(host.texts(), ElementsAre("Welcome Wren"));
    typeName(host, "");
    host.app.tap(590, 10);
    EXPECT_THAT(host.texts(), ElementsAre("Welcome Player"));
}

// No tap beside the field here: starting the game is what ends the editing, and the name must be
// stored even so.
TEST(PlayerNameField, KeepsANameThatIsLeftByStartingAGame) {
    Picker host;
    typeName(host, "Wren");
    host.press("btn_loadgame_game_big");
    EXPECT_EQ(host.app.runtime().records().load("sel_name")["name"], "Wren");
}

// The typed text is compared as it changes, so the id, "unknown" in this set-up, appears before
// the field is left and goes again with one more letter.
TEST(PlayerNameField, TheRevealCodeShowsTheDeviceId) {
    Picker host;
    typeName(host, "KAP.url63");
    EXPECT_THAT(host.texts(), ElementsAre("KAP.url63", "unknown"));
    host.app.tap(590, 10);
    EXPECT_THAT(host.texts(), ElementsAre("Welcome KAP.url63", "unknown"));
    host.tap("txt_playerName");
    host.app.stage().input().typeText("x");
    EXPECT_FALSE(host.find("txt_deviceId"));

    // Once the field is left, the name counts, not what was typed.
    Picker named({.deployment = {{"revealCode", "player"}}});
    // The empty text does not match the code, but on leaving it turns into the default name
    // "Player", which matches "player" because case is ignored.
    typeName(named, "");
    EXPECT_FALSE(named.find("txt_deviceId"));
    named.app.tap(590, 10);
    EXPECT_THAT(named.texts(), ElementsAre("Welcome Player", "unknown"));

    // A deployed code replaces the built-in one, which then no longer reveals anything.
    Picker other({.deployment = {{"revealCode", "Sesame"}}});
    typeName(other, "kap.url63");
    EXPECT_FALSE(other.find("txt_deviceId"));
    typeName(other, "sesame");
    EXPECT_TRUE(other.find("txt_deviceId"));
}

} // namespace
} // namespace host
