/*
 * Runs a simulated host over small XML overlay documents and checks which menus show, where they
 * stand and what their buttons do. Most tests build an `Overlays` fixture, which packs each
 * document into a module, lists the modules in the `ovr` setting and starts the host. From there
 * `at` lets the game report a state, the host decides which overlays to show, and the visible
 * texts come back for comparison. Menus carry their id as text, so a list of texts tells which
 * menus are up. The last test works on a `MenuScreenManager` placed straight on a stage, without a
 * host around it.
 */
#include "common/Error.h"
#include "host/HostFixture.h"
#include "host/overlays/menu/MenuScreenManager.h"

#include <fmt/core.h>

namespace host {
namespace {

using namespace testing;
using Texts = test::AppSetup::Texts;

// The text lands in a single-quoted attribute without escaping, so an apostrophe, `&` or `<` in it
// would break the document. Braces in it are kept, since fmt does not scan its arguments again:
// `{n}` reaches the host as a variable to replace.
std::string label(const std::string& text) {
    return fmt::format("<item type='static' medium='text' width='300' height='50' text='{}'/>", text);
}

/// A menu that shows its id, and is one button.
std::string menu(const std::string& id, const std::string& action = "") {
    // The id doubles as the visible text, and the fixed name `button` is what the tests tap or
    // look up. With two such menus on screen that name would no longer pick out one of them.
    return fmt::format("<menu id='{}'>{}<item type='button' name='button' medium='rect' width='100' "
                       "height='50' action='{}'/></menu>",
                       id, label(id), action);
}

/// A running host with an overlay for each document, in the order of their names.
struct Overlays : test::HostFixture {
    // `packed` is static because it runs before the base class exists. The host starts in the
    // body, once the fixture is built, so anything in `setup` has to be complete by then.
    explicit Overlays(const Texts& documents, test::AppSetup setup = {})
        : HostFixture(packed(documents, std::move(setup))) {
        start();
    }

    static test::AppSetup packed(const Texts& documents, test::AppSetup setup) {
        // Joined with semicolons and none in front: documents `a` and `b` give `a;b`.
        std::string names;
        for (const auto& [name, children] : documents) {
            names += (names.empty() ? "" : ";") + name;
            // The document must bear the name of its pack, `a.xml` in `a.pak`. The red picture of
            // 20 by 10 pixels goes along for the tests that draw bitmaps.
            setup.files[name + ".pak"] = test::ModuleBuilder()
                                             .asset(name + ".xml", "<promotion>" + children + "</promotion>")
                                             .asset("red.png", test::pngOf(20, 10, {0xFF0000}))
                                             .bytes();
        }
        // `emplace` leaves an existing entry alone, so a test that passes its own `ovr` keeps it
        // and the joined names are dropped.
        setup.settings.emplace("ovr", names);
        return setup;
    }

    /// Has the game report a state, and gives the texts that show then.
    std::vector<std::string> at(const char* state) {
        // Goes through the interface that the host handed to the game, so it throws if the host
        // has not offered one.
        game()->call("reportGameState", {state});
        return texts();
    }
};

TEST(XMLOverlay, ShowsAtItsLocationsOnTheMenuForEach) {
    // The space in `game_end, playing` is deliberate: it becomes part of the name, so the overlay
    // is not listed for `playing`.
    Overlays host(
        {{"a", "<config visibleOn='main_menu,game_end, playing' defaultMenu='usual' game_end='last'/>" +
                   menu("usual") + menu("last")},
         {"b", "<config visibleOn='level_end' autoHide='false'/>" + menu("root", "close,b")}});
    // Nothing shows before the game has reported a state.
    EXPECT_THAT(host.texts(), IsEmpty());
    EXPECT_THAT(host.at("main_menu"), ElementsAre("usual"));
    // The attribute named after the location, `game_end='last'`, takes precedence over
    // `defaultMenu`.
    EXPECT_THAT(host.at("game_end"), ElementsAre("last"));
    // ` playing` with its space does not match `playing`, so `a` finds itself at a foreign
    // location and hides.
    EXPECT_THAT(host.at("playing"), IsEmpty());
    EXPECT_THAT(host.at("level_end"), ElementsAre("root"));
    // `playing` is no location of `b` either, but `autoHide='false'` keeps it up until its button
    // runs `close,b`.
    EXPECT_THAT(host.at("playing"), ElementsAre("root"));
    host.tap("button");
    EXPECT_THAT(host.texts(), IsEmpty());
}

// All three documents could claim the screen at `main_menu`: `a` hides by itself and gives way,
// `b` has `autoHide='false'` and stays, and `c` comes up through the location
// `showQuickLaunchSettingsOverlay`, which the game never reported.
TEST(XMLOverlay, QuickLaunchTakesTheMainMenuFromOverlaysThatHideThemselves) {
    Overlays host(
        {{"a", "<config visibleOn='main_menu' defaultMenu='hides'/>" + menu("hides")},
         {"b", "<config visibleOn='main_menu' defaultMenu='stays' autoHide='false'/>" + menu("stays")},
         {"c",
          "<config visibleOn='showQuickLaunchSettingsOverlay' defaultMenu='settings'/>" + menu("settings")}},
        {.settings = {{"qui", "true"}}, .extensions = {{"com.vro.quicklaunch", ""}}});
    EXPECT_THAT(host.at("main_menu"), UnorderedElementsAre("stays", "settings"));
    // The log shows that `a` did match the location, so its absence above is not due to a failed
    // match.
    EXPECT_THAT(host.debugLog, HasSubstr("a Check Overlay true"));
}

TEST(XMLOverlay, OnlyTheLastLocationBeforeItsLoadCounts) {
    // The `ovr` entry names a module that does not exist, which keeps the host from loading `a`
    // and `b` by itself. The test registers them by hand instead, to control what happens before
    // their load.
    Overlays host({{"a", "<config visibleOn='one' autoHide='false'/>" + menu("root")},
                   {"b", "<config visibleOn='two'/>"}},
                  {.settings = {{"ovr", "absent"}}});
    auto& overlays = host.services().overlays;
    overlays.registerOverlay("a");
    overlays.registerOverlay("b");
    // Both checks come before a frame has run, so neither overlay is loaded yet. Had `one` been
    // acted on, `autoHide='false'` would have kept `a` on the stage.
    overlays.checkOverlaysWithGameLocation("one");
    overlays.checkOverlaysWithGameLocation("two");
    // Loading needs frames to pass. `b` has no menu and thus no text, so the nodes are looked up
    // by name.
    host.app.frames(3);
    EXPECT_FALSE(host.find("overlay:a"));
    EXPECT_TRUE(host.find("overlay:b"));
}

TEST(XMLOverlay, OneThatIsBrokenNeverShowsAndHarmsNoOther) {
    // Each entry fails in its own way: `absent` has no pack, `empty` has a pack without a
    // document, `unclosed` is malformed XML and `bare` lacks a `config`. `good` comes last, so it
    // shows only if none of the failures stops the rest.
    Overlays host({{"unclosed", "<config visibleOn='playing'>"},
                   {"bare", menu("root")},
                   {"good", "<config visibleOn='playing'/>" + menu("root")}},
                  {.settings = {{"ovr", "absent;empty;unclosed;bare;good"}},
                   .files = {{"empty.pak", test::ModuleBuilder().bytes()}}});
    EXPECT_THAT(host.at("playing"), ElementsAre("root"));
    EXPECT_THAT(host.app.errorLog,
                AllOf(HasSubstr("empty.xml"), HasSubstr("unclosed.xml:1"), HasSubstr("bare.xml:1")));
}

TEST(XMLOverlay, IsAlignedByItsEntryOrElseByItsDocument) {
    // The numbers follow from an overlay of 100 by 50 on a stage of 600 by 1024: right is 600 -
    // 100 = 500, the vertical centre (1024 - 50) / 2 = 487, bottom 1024 - 50 = 974 and the
    // horizontal centre (600 - 100) / 2 = 250. An entry with `bottom` alone gives x = 0, not the
    // document's 500, while `useDefault` keeps its 487.
    const std::pair<const char*, platform::Point> cases[] = {{"a", {500, 487}},
                                                             {"a,bottom", {0, 974}},
                                                             {"a,top,center", {250, 0}},
                                                             {"a,useDefault,left", {0, 487}}};
    for (const auto& [entry, corner] : cases) {
        Overlays host(
            {{"a", "<config visibleOn='playing' width='100' height='50' alignX='right' alignY='center'/>" +
                       menu("root")}},
            {.settings = {{"ovr", entry}}});
        host.at("playing");
        // The button has no position of its own, so its origin is the corner of the overlay.
        EXPECT_EQ(host.find("button")->localToGlobal({}), corner) << entry;
    }
}

TEST(XMLOverlay, TakesItsLayerAndScalesItselfOnAForcedStage) {
    // Without the attribute the overlay gets index 1. Numbers are held to the range from 0 to 2,
    // so 1e99 gives 2 and -4 gives 0, and a word that is no number counts as 0.
    const std::pair<const char*, std::size_t> cases[] = {{"", 1},
                                                         {"layerPosition='0'", 0},
                                                         {"layerPosition='1e99'", 2},
                                                         {"layerPosition='-4'", 0},
                                                         {"layerPosition='top'", 0}};
    for (const auto& [attribute, index] : cases) {
        Overlays host({{"a", fmt::format("<config visibleOn='playing' {}/>", attribute)}},
                      {.settings = {{"stg", "noScaleForced"}}, .width = 1024, .height = 600});
        // The window grows from 1024 by 600 to 2048 by 900 before the overlay shows. Each axis
        // scales on its own: 2048 / 1024 = 2 and 900 / 600 = 1.5.
        host.app.windows().mainWindow().setSize({2048, 900});
        host.at("playing");
        EXPECT_EQ(host.app.stage().childIndex(*host.find("overlay:a")), index) << attribute;
        EXPECT_EQ(host.find("overlay:a")->matrix(), platform::Matrix::scaling(2, 1.5));
    }
}

TEST(XMLOverlay, ABackgroundCoversTheGameEvenWhenItCannotBeSeen) {
    // Without `alpha` the white background leaves the stage black but still takes taps, which
    // keeps them from the game. With type `none` even full alpha neither paints nor takes any.
    const std::tuple<const char*, std::uint32_t, bool> cases[] = {{"type='white' alpha='1'", 0xFFFFFF, true},
                                                                  {"type='white'", 0, true},
                                                                  {"type='none' alpha='1'", 0, false}};
    for (const auto& [attributes, rgb, takesTaps] : cases) {
        Overlays host(
            {{"a", fmt::format("<config visibleOn='playing'><background {}/></config>", attributes)}});
        host.at("playing");
        EXPECT_EQ(host.app.stage().colorAt(590, 1000).rgb, rgb) << attributes;
        EXPECT_EQ(host.find("overlay:a")->hitTest({590, 1000}), takesTaps) << attributes;
    }
}

TEST(XMLOverlay, AToggleSwitchesItsOwnMenuAndIsRemembered) {
    // Both overlays have a menu called `yes`. If `showMenu` reached beyond its own overlay, the
    // tap would replace the text `other` in `a`.
    const Texts documents = {
        {"a", "<config visibleOn='playing'/>" + label("") + "<menu id='root'>" + label("other") +
                  "</menu><menu id='yes'/>"},
        {"toggle",
         "<config visibleOn='playing' alignY='center'>"
         "<initialMenu type='determinedByVariable' varName='{channel}' ifTrue='yes' ifFalse='no'/></config>" +
             menu("yes", "showMenu,no;setVar,{channel},false") +
             menu("no", "showMenu,yes;setVar,{channel},true")}};
    // Declared outside the hosts, so the folder outlives the first one and carries the variable
    // over to the next.
    test::TempDir storage;
    {
        Overlays host(documents, {.settings = {{"var", "channel,news"}}, .storageFolder = storage.folder()});
        // The variable starts as `news`, which is not `true`, so `ifFalse` picks the menu `no`.
        EXPECT_THAT(host.at("playing"), UnorderedElementsAre("no", "other"));
        int heardByStage = 0;
        const auto listener = host.app.stage().pointerUp.connect([&](auto&) { ++heardByStage; });
        host.tap("button");
        EXPECT_THAT(host.texts(), UnorderedElementsAre("yes", "other"));
        // The button keeps the release of the pointer to itself; a listener on the stage hears
        // nothing of it.
        EXPECT_EQ(heardByStage, 0);
    }
    // The stored `true` wins over the `news` of the settings, so a new host on the same folder
    // opens with `yes`.
    EXPECT_THAT(
        Overlays(documents, {.settings = {{"var", "channel,news"}}, .storageFolder = storage.folder()})
            .at("playing"),
        Contains("yes"));

    Overlays storeless(documents, {.settings = {{"var", "channel,news"}, {"dso", "skip"}},
                                   .storageFolder = storage.folder()});
    storeless.at("playing");
    storeless.tap("button");
    EXPECT_THAT(storeless.at("playing"), Contains("no"));
}

TEST(OverlayManager, ButtonsReachTheGameTheStoreAndQuickLaunch) {
    Overlays host({{"a", "<config visibleOn='rewardedVideoTesting'/>" +
                             menu("root", "closeOverlay,a;rewardedVideoSuccess;rewardedVideoFail;openApp,"
                                          "moor;showQuickLaunchSettings")}},
                  {.settings = {{"qui", "true"}},
                   .deployment = {{"amazonStoreSite", "https://shop/"}},
                   .extensions = {{"com.vro.quicklaunch", ""}}});
    // No state is reported here: the request itself brings up the overlay of
    // `rewardedVideoTesting`.
    host.game()->call("requestRewardedVideo");
    host.tap("button");

    // `closeOverlay` is the first of five actions, and the other four still run although their
    // overlay is gone.
    EXPECT_FALSE(host.find("overlay:a"));
    // The first notice is left from the start, as this test does not clear the list.
    EXPECT_THAT(host.game()->notices, ElementsAre("qmSetPlatform", "rewardVideoComplete", "rewardVideoFail"));
    EXPECT_THAT(host.app.windows().takeOpenedLinks(),
                ElementsAre(StartsWith("https://shop/gp/mas/dl/android?p=moor&")));
    EXPECT_THAT(host.app.callsOf("com.vro.quicklaunch"), ElementsAre("init()", "showSettings()"));
}

TEST(OverlayMenu, DrawsEachMedium) {
    Overlays host({{"a", R"(<config visibleOn='playing'/><menu id='root'>
        <item type='static' medium='rectFilled' color='0xFFFFFF' alpha='.8' width='100' height='100' x='left'/>
        <item type='static' medium='bitmap' source='red.png' name='picture' x='200' y='30' width='500' scaleX='2'/>
        <item type='static' medium='bitmap' source='red.png' x='300'/>
        <item type='static' medium='bitmap' source='absent.png'/>
        <item type='indicator' medium='rectFilled' color='0xFFFFFF' width='600' height='1024'/>
        <item type='static' medium='text' text='hidden' visible='false'/>
        <item type='static' medium='text' name='words' text='New\n{channelName} games' font='Arial' fontsize='20' y='500' width='400' height='200'/>
        <item type='static' medium='text' name='plain' text='Plain' embedFont='false'/>
        </menu>)"}},
                  {.settings = {{"var", "channelName,cosy"}}});

    // In the raw string `\n` is a backslash and an n; the host turns the pair into a line break.
    // The invisible item is missing from the list.
    EXPECT_THAT(host.at("playing"), ElementsAre("New\ncosy games", "Plain"));
    auto& stage = host.app.stage();
    // White at alpha .8 over black gives 255 * 0.8 = 204, with 1 allowed for rounding.
    EXPECT_NEAR(stage.colorAt(50, 50).red(), 204, 1);
    // Bitmaps ignore `width='500'` and keep the size of the picture: 20 * 2 = 40 wide through
    // `scaleX`, and 10 high.
    EXPECT_EQ(host.find("picture")->globalBounds(), (platform::Rect{200, 30, 40, 10}));
    EXPECT_EQ(stage.colorAt(310, 5).rgb, 0xFF0000U);
    // The white indicator would cover this point if it were drawn.
    EXPECT_EQ(stage.colorAt(590, 1000).rgb, 0U);
    // The cast is unchecked, so the last visible node of the item has to be its text field.
    const auto field =
        std::static_pointer_cast<platform::TextField>(test::visibleNodes(*host.find("words")).back());
    EXPECT_EQ(field->defaultFormat().font, "Cooper Black");
    // The text is centred in its item of height 200 and then moved up by 1: a text 48 high would
    // stand at 75.
    EXPECT_DOUBLE_EQ(field->y(), (200 - field->textHeight()) / 2 - 1);
    EXPECT_EQ(field->defaultFormat().source, platform::FontSource::Embedded);
    const auto plain =
        std::static_pointer_cast<platform::TextField>(test::visibleNodes(*host.find("plain")).back());
    EXPECT_EQ(plain->defaultFormat().font, "Cooper Black");
    EXPECT_EQ(plain->defaultFormat().source, platform::FontSource::Device);
}

TEST(OverlayMenu, AButtonsShadowFollowsThePointer) {
    Overlays host({{"a", R"(<config visibleOn='playing'/><menu id='root'>
        <item type='button' name='button' medium='rectFilled' width='100' height='100'>
          <filter type='dropShadow' color='0x00FF00'><rollover color='0xFF0000'/></filter><filter type='glow'/>
        </item></menu>)"}});
    host.at("playing");
    // Held by reference, so that each check below reads the filters as they are after the pointer
    // has moved.
    const auto& filters = host.find("button")->children().front()->filters();
    // Matches a list of exactly one filter, which also shows that the `glow` adds none.
    const auto shadowIs = [](std::uint32_t rgb) {
        return ElementsAre(
            VariantWith<platform::DropShadowFilter>(Field(&platform::DropShadowFilter::color, rgb)));
    };
    host.app.stage().input().movePointer({50, 50});
    EXPECT_THAT(filters, shadowIs(0xFF0000));
    host.app.stage().input().movePointer({500, 50});
    EXPECT_THAT(filters, shadowIs(0x00FF00));
}

TEST(OverlayMenu, ScreensReplaceEachOtherAlsoFromTheirEnterActions) {
    test::TestApp app;
    GameConfig config;
    ActionManager actions;
    const AssetLibrary assets(app.runtime());
    const auto documentOf = [](const std::string& menus) {
        return common::XmlDocument::parse("<promotion>" + menus + "</promotion>", "a.xml");
    };
    // The last argument, `a`, becomes part of the action name: `showMenua` is how this manager is
    // addressed.
    const auto manager = app.stage().add<MenuScreenManager>(
        MenuServices{app.runtime().fonts(), config, assets, actions},
        documentOf("<menu id='first'>" + label("first") +
                   "<enterAction action='showMenua,second'/><enterAction action='x'/></menu>"
                   "<menu id='second'>" +
                   label("{n}") + "</menu>"),
        "a");

    EXPECT_TRUE(manager->firstMenu());
    // Even a menu that does not exist ends the state in which `firstMenu` is true.
    manager->renderMenu("none");
    EXPECT_FALSE(manager->firstMenu());
    // Entering `first` runs its action, which moves on to `second` at once. The unknown action `x`
    // does no harm, and `{n}` has no value yet, so it reads `null`.
    manager->renderMenu("first");
    EXPECT_THAT(test::visibleTexts(*manager), ElementsAre("null"));
    config.set("n", "2");
    // A new document leaves the current screen in place: `update` refreshes the text of `second`
    // to 2 although that menu is no longer in the document.
    manager->setXML(documentOf(menu("third")));
    manager->update();
    EXPECT_THAT(test::visibleTexts(*manager), ElementsAre("2"));

    // Rendering looks in the new document, finds no `first` and leaves the screen empty.
    manager->renderMenu("first");
    EXPECT_THAT(test::visibleTexts(*manager), IsEmpty());

    // This menu enters itself without end. The manager has to break that off with an error and
    // remain usable, which the next rendering checks.
    manager->setXML(
        documentOf("<menu id='again'><enterAction action='showMenua,again'/></menu>" + menu("third")));
    EXPECT_THROW(manager->renderMenu("again"), common::Error);
    manager->renderMenu("third");
    EXPECT_THAT(test::visibleTexts(*manager), ElementsAre("third"));

    // Rendering does not undo `hide`.
    manager->hide();
    manager->renderMenu("third");
    EXPECT_THAT(test::visibleTexts(*manager), IsEmpty());
}

} // namespace
} // namespace host
