/*
 * Checks what menu items share (media, text, visibility rules, states, filters and fades) and then
 * the indicator, bar and text input. A test writes markup, sets the variables that must be there
 * when the items are built, shows the menu and reads fields, bounds or pixels. Later changes to
 * variables are followed by a frame, because items pick them up there; several tests rely on an
 * item not picking them up. Tables of cases build a fresh menu per row where the markup differs.
 */
#include "game/menu/MenuFixture.h"
#include "platform/display/Clip.h"
#include "platform/text/Fonts.h"

namespace game {
namespace {

using namespace test;
using platform::DropShadowFilter;
using testing::ElementsAre;

TEST(MenuItemMedia, FindsItsPictureByIdThenSrcThenSource) {
    // An `id` settles the matter: if its picture is missing, nothing is drawn and `src` is not
    // tried. A missing `src`, by contrast, does fall through to `source`. The first case also
    // shows that variables in an `id` are filled in.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {R"(id="{which}" src="green")", RED},
        {R"(src="green" source="red")", GREEN},
        {R"(src="missing" source="red")", RED},
        {R"(id="missing" src="green")", 0},
    };
    for (const auto& [attributes, color] : cases) {
        MenuFixture menus(rootMenu(fmt::format(R"(<item type="static" medium="bitmap" {}/>)", attributes)));
        menus.addPicture("red", 10, 10, {RED});
        menus.addPicture("green", 10, 10, {GREEN});
        menus.state.set("which", "red");
        menus.show();
        EXPECT_EQ(menus.rgbAt(5, 5), color) << attributes;
    }
}

TEST(MenuItemMedia, TakesItsScaleAndOpacity) {
    MenuFixture menus(
        rootMenu(R"(<item type="static" medium="rectFilled" color="0xFF0000" width="10" height="10"
                                        scaleX="2" scaleY="3" alpha=".5"/>)"));
    menus.show();
    EXPECT_THAT(menus.item().bounds(), isRect(0, 0, 20, 30));
    // The point (18, 28) is covered only because of the scaling to 20 by 30. Half opacity over
    // black gives 255 * 0.5, about 128.
    EXPECT_NEAR(menus.app.stage().colorAt(18, 28).red(), 128, 1);
}

TEST(MenuItemMedia, AClipShowsOnTheItemMadeLast) {
    MenuFixture menus(rootMenu(
        R"(<item type="static" medium="swf" id="clip"/><item type="static" medium="swf" id="clip"/>)"));
    const auto clip = std::make_shared<platform::Clip>();
    menus.assets.registerClip("clip", clip);
    menus.show();
    // Both items ask for the same clip object, and a display object has one parent, so the second
    // item takes it from the first.
    EXPECT_EQ(clip->parent(), &menus.item(1));
    EXPECT_EQ(menus.item(0).numChildren(), 0U);
}

TEST(MenuItemText, TakesItsFormatFromMarkupAndVariablesAndIsCentred) {
    MenuFixture menus(
        rootMenu(R"(<item type="static" medium="text" text="{score} points\nso far" font="{font1}"
        fontsize="{size}" color="{ink}" align="{side}" bold="true" leading="3" width="300" height="100"/>)"));
    // The variables have to be set before show(), since a static item fills in its text and format
    // once.
    menus.actions.doAction(
        "setVar,score,120;setVar,font1,Cooper Black;setVar,size,24;setVar,ink,0xf6610f;setVar,side,right");
    menus.show();
    const platform::TextField& field = menus.field();
    EXPECT_EQ(field.text(), "120 points\nso far");
    EXPECT_EQ(field.formatAt(0),
              (platform::TextFormat{"Cooper Black", 24, 0xF6610F, true, platform::TextAlign::Right, 3}));
    // The field is centred by the height of its text, less 1, and is 4 taller than the item's 100.
    EXPECT_THAT(field.bounds(), isRect(0, (100 - field.textHeight()) / 2 - 1, 300, 104));
    // Both must be false: the text cannot be selected and the item's children take no mouse input.
    EXPECT_FALSE(field.selectable() || menus.item().mouseChildren());

    menus.state.score = 5;
    menus.app.frames();
    EXPECT_EQ(field.text(), "120 points\nso far") << "a static text is set once";
    // An explicit call fills in the variables again, even for a static item.
    menus.item().updateText();
    EXPECT_EQ(field.text(), "5 points\nso far");
}

TEST(MenuItemText, ArialAndAFontThatIsNotEmbeddedAreTheSystems) {
    // Only the exact text "false" turns embedding off; "no" does not. The name is judged after its
    // variables are filled in, so "{arial}" counts as Arial.
    const std::pair<const char*, platform::FontSource> cases[] = {
        {R"(font="Cooper Black")", platform::FontSource::Embedded},
        {R"(font="Cooper Black" embedFont="false")", platform::FontSource::Device},
        {R"(font="Cooper Black" embedFont="no")", platform::FontSource::Embedded},
        {R"(font="{arial}")", platform::FontSource::Device},
        {"", platform::FontSource::Device},
    };
    for (const auto& [attributes, source] : cases) {
        MenuFixture menus(
            rootMenu(fmt::format(R"(<item type="static" medium="text" text="Play" {}/>)", attributes)));
        menus.actions.doAction("setVar,arial,Arial");
        menus.show();
        EXPECT_EQ(menus.field().formatAt(0).source, source) << attributes;
    }
}

TEST(MenuItemText, ShrinksToTheLargestSizeThatFitsAndGrowsBack) {
    MenuFixture menus(rootMenu(
        R"(<item type="indicator" medium="text" text="{words}" fontsize="30" width="150" height="40"/>)"));
    menus.show();
    platform::TextField& field = menus.field();
    // Sets the text, lets one frame fit it and returns the size that came out.
    const auto sizeOf = [&](const std::string& words) {
        menus.state.set("words", words);
        menus.app.frames();
        return field.formatAt(0).size;
    };
    EXPECT_LT(sizeOf("Far too many words for so small a box"), 30);
    EXPECT_LE(field.textHeight(), 40);
    // Going one size up must overflow the 40, which proves that the fit did not stop at a smaller
    // size than necessary.
    platform::TextFormat larger = field.formatAt(0);
    larger.size += 1;
    field.setFormat(larger);
    EXPECT_GT(field.textHeight(), 40);

    // The size goes no lower than 3, however long the text.
    EXPECT_EQ(sizeOf(std::string(700, 'w')), 3);
    // Fitting starts from the markup's 30 and not from the size last used, so a short text grows
    // back.
    EXPECT_EQ(sizeOf("Few"), 30);

    menus.state.skipTextResize = "true";
    EXPECT_EQ(sizeOf("Far too many words for so small a box"), 30);
    // Without resizing the text is taller than its box, and the same formula puts the field's top
    // above the item.
    EXPECT_DOUBLE_EQ(field.y(), (40 - field.textHeight()) / 2 - 1);
}

TEST(MenuItemText, IsTranslatedAndSubstitutedAgainUnlessThatIsSkipped) {
    struct Translator : ExternalAPIBase {
        std::string translateText(const std::string& text) override {
            // The translator is given the text with its variables already filled in, and its
            // answer contains a variable again. "Hello {name}" becomes "Hello Wren", then "Hallo
            // {name}", then "Hallo Wren".
            return text == "Hello Wren" ? "Hallo {name}" : NO_TRANSLATION;
        }
    };
    MenuFixture menus(rootMenu(R"(<item type="indicator" medium="text" text="Hello {name}"/>
                                  <item type="stateButton" medium="text" falseStateText="Bye {name}"/>)"));
    menus.services.externalAPI.addAPI(std::make_shared<Translator>());
    menus.state.set("name", "Wren");
    menus.show();
    EXPECT_EQ(menus.field(0).text(), "Hallo Wren");
    EXPECT_EQ(menus.field(1).text(), "Bye Wren");
    // The indicator still fills in its variables without translation. The state button's text gets
    // them filled in only along with the translation, so its braces remain.
    menus.state.skipTranslations = "true";
    menus.app.frames();
    EXPECT_EQ(menus.field(0).text(), "Hello Wren");
    EXPECT_EQ(menus.field(1).text(), "Bye {name}");
}

TEST(MenuItemRules, VariablesShowAndEnableOnlyByTheValuesThatCount) {
    // An empty optional stands for a value that leaves the item as it was.
    const std::optional<bool> unchanged;
    const struct {
        GameValue value;
        // Visibility accepts booleans, 0 and 1 as numbers or text, and the empty text. Enabling
        // reacts to the texts "true" and "false" alone, so even a real boolean leaves it
        // unchanged.
        std::optional<bool> visible, enabled;
    } cases[] = {
        {"true", true, true},           {"false", false, false},
        {true, true, unchanged},        {false, false, unchanged},
        {" 1.0", true, unchanged},      {0.0, false, unchanged},
        {"", false, unchanged},         {"2", unchanged, unchanged},
        {"TRUE", unchanged, unchanged}, {nullptr, unchanged, unchanged},
        {{}, unchanged, unchanged},
    };
    MenuFixture menus(rootMenu(R"(<item type="static" visibleVar="v" enableVar="v"/>
                                  <item type="static" visibleVar="!v" enableVar="!v"/>)"));
    menus.show();
    for (const auto& [value, visible, enabled] : cases) {
        // Each value is tried after both settings; from a single start, "unchanged" could not be
        // told from a value that happens to give the same result.
        for (const bool before : {true, false}) {
            SCOPED_TRACE(fmt::format("\"{}\" after {}", value.toText(), before));
            menus.state.set("v", before ? "true" : "false");
            // This frame makes the items take up the earlier value before it is replaced.
            menus.app.frames();
            menus.state.set("v", value);
            menus.app.frames();
            EXPECT_EQ(menus.item(0).visible(), visible.value_or(before));
            // The negated item mirrors the first, and an ignored value leaves it at the opposite
            // of `before`.
            EXPECT_EQ(menus.item(1).visible(), !visible.value_or(before));
            EXPECT_EQ(menus.item(0).active(), enabled.value_or(before));
            EXPECT_EQ(menus.item(1).active(), !enabled.value_or(before));
        }
    }
}

TEST(MenuItemRules, ALaterRuleOverridesAnEarlierAndAnEditorShowsAll) {
    // The order is visibleOnHost, hideOnHost, visibleVar, and the last one to decide wins. In the
    // fourth case hideOnHost does not match and so shows the item again, although visibleOnHost
    // had hidden it. An unset variable decides nothing, so the last case stays hidden. Hosts match
    // as whole list entries: "hereabouts" is not "here".
    const std::pair<const char*, bool> cases[] = {
        {R"(visibleOnHost="a,here")", true},
        {R"(visibleOnHost="there,hereabouts")", false},
        {R"(hideOnHost="a,here")", false},
        {R"(visibleOnHost="there" hideOnHost="there")", true},
        {R"(visibleOnHost="here" hideOnHost="here")", false},
        {R"(hideOnHost="here" visibleVar="musicOn")", true},
        {R"(hideOnHost="here" visibleVar="unset")", false},
    };
    for (const auto& [rules, visible] : cases) {
        MenuFixture menus(rootMenu(fmt::format(R"(<item type="static" {}/>)", rules)));
        menus.state.host = "here";
        menus.show();
        EXPECT_EQ(menus.item().visible(), visible) << rules;
        // In the builder the rules no longer hide the item, from the next frame on.
        menus.services.gameInBuilder = true;
        menus.app.frames();
        EXPECT_TRUE(menus.item().visible()) << rules;
    }
}

TEST(MenuItemStates, MatchLooselyAndTheLaterWins) {
    MenuFixture menus(
        rootMenu(R"(<item type="static" medium="text" text="own" fontsize="20" width="200" height="50"
                                        varName="level">
        <state varValue="3.0" text="first" color="255"/>
        <state varName="flag" varValue="1" text="second" fontsize="9"/>
        <state varName="flag" varValue="true" text="a flag is no text"/>
        <state varName="unset" varValue="" text="nothing equals an unset variable"/></item>)"));
    // The number 3.0 matches the text "3.0", and true matches "1" but not "true".
    menus.state.set("level", 3.0);
    menus.state.set("flag", true);
    menus.show();
    EXPECT_EQ(menus.field().text(), "second");
    // States add up: the second overrides the first one's text but leaves its colour in place. A
    // state's `fontsize` is not taken, so the size stays 20.
    EXPECT_EQ(menus.field().formatAt(0).color, BLUE);
    EXPECT_EQ(menus.field().formatAt(0).size, 20);
}

TEST(MenuItemFilters, LayerDefaultsParametersRolloverAndModifiers) {
    MenuFixture menus(rootMenu(R"(<item type="button" medium="rectFilled" width="40" height="40">
        <filter type="dropShadow"/><filter type="glow"/>
        <filter type="dropShadow" color="{ink}" distance="2" angle="90" alpha=".5" blurX="1" blurY="2" strength="3"
                quality="1" inner="true" knockout="true">
          <stateModifier varName="musicOn" varValue="false" blurX="9"/>
          <rollover blurX="7" blurY="8" inner="false"/><rollover blurY="99"/>
        </filter></item>)"));
    menus.state.set("ink", "0x00FF00");
    menus.show();
    // These are the values of a drop shadow without attributes. The glow yields no filter, which
    // is why two are compared and not three.
    const DropShadowFilter plain{0, 45, 0, 1, 5, 5, 2, 3, false, false};
    DropShadowFilter full{2, 90, GREEN, 0.5, 1, 2, 3, 1, true, true};
    // The lambda refers to `full`, so the changes made to it below alter what the next call
    // compares.
    const auto expectFilters = [&] { EXPECT_EQ(menus.item().filters(), (platform::Filters{plain, full})); };
    expectFilters();

    // A changed variable alone does not touch the filters, not even after a frame; the
    // "updateFilters" action applies the modifier.
    menus.state.musicOn = "false";
    menus.app.frames();
    expectFilters();
    menus.actions.doAction("updateFilters");
    full.blurX = 9;
    expectFilters();

    menus.pointAt(20, 20);
    // The first rollover supplies blurY 8 and inner, and the second one's 99 is ignored. blurX
    // stays at the modifier's 9 and does not become the rollover's 7.
    full.blurY = 8;
    full.inner = false;
    expectFilters();
}

TEST(MenuItemFilters, AShadowFallsBesideItsItem) {
    MenuFixture menus(rootMenu(R"(<item type="static" medium="rectFilled" color="255" width="40" height="40">
        <filter type="dropShadow" color="0xFF0000" distance="20" angle="0" blurX="2" blurY="2"/></item>)"));
    menus.show();
    // The shadow lies 20 to the right, from x = 20 to 60. The item hides it at x = 30, it shows
    // alone at x = 50, and nothing falls below the item.
    EXPECT_EQ(menus.rgbAt(30, 20), BLUE);
    EXPECT_EQ(menus.rgbAt(50, 20), RED);
    EXPECT_EQ(menus.rgbAt(30, 50), 0U);
}

TEST(MenuItemFades, PulseAndFadeIn) {
    MenuFixture menus(rootMenu(R"(<item type="static" animation="pulse"/>
                                  <item type="static" alpha=".3" fadeInAfter="2"/>)"));
    menus.show();
    const double pulse[] = {0.2, 1, 0.2, 1, 0.2, 1};
    // Nothing shows for the first 2 seconds, that is four steps of 500 ms. The fade then takes one
    // second and is at 0.875 half way, as 1 - 0.5³ gives. It ends at 1 and not at the markup's .3.
    const double fade[] = {0, 0, 0, 0, 0.875, 1};
    for (std::size_t half = 0; half < 6; ++half) {
        menus.app.advance(500);
        EXPECT_NEAR(menus.item(0).alpha(), pulse[half], 0.01) << half;
        EXPECT_NEAR(menus.item(1).alpha(), fade[half], 0.01) << half;
    }
}

TEST(MenuItemFades, FollowThePointersDistance) {
    MenuFixture menus(rootMenu(R"(<item type="static" medium="rect" x="100" y="100" width="40" height="20">
        <interaction type="alphaMouse"/><interaction distance="120"/></item>)"));
    menus.show();
    for (const auto& [distance, alpha] : {std::pair{0, 1.0}, {40, 1.0}, {70, 0.5}, {110, 0.0}, {300, 0.0}}) {
        // The item's centre is (120, 110). Since 0.6² + 0.8² = 1, the pointer is exactly
        // `distance` away from it.
        menus.pointAt(120 + distance * 0.6, 110 + distance * 0.8);
        menus.app.frames();
        EXPECT_NEAR(menus.item().alpha(), alpha, 1e-9) << distance;
    }
}

TEST(MenuItems, AFrameWithoutChangesLaysOutFiltersAndDrawsNothing) {
    std::string items;
    // The doubled braces below come out of fmt::format as "{score}", a variable for the item to
    // fill in.
    for (const char* type : {"static", "button", "stateButton", "stateButton2", "indicator", "textInput"}) {
        items += fmt::format(R"(<item type="{}" medium="text" text="{{score}}" falseStateText="Off" width="90"
            height="30" varName="v" editVar="e" visibleVar="musicOn"><filter type="dropShadow"/></item>)",
                             type);
    }
    MenuFixture menus(
        rootMenu(items + R"(<item type="bar" varName="score" maxValue="9" width="50" height="9"/>)"));
    menus.state.score = 3;
    menus.show();
    platform::Stage& stage = menus.app.stage();
    // The counters are running totals, so two equal results mean that the frames in between added
    // nothing.
    const auto work = [&] {
        menus.app.frames(3);
        stage.render();
        return std::array{menus.app.runtime().fonts().layoutCount(), stage.counters().filterRebuilds,
                          stage.counters().pixelsRedrawn};
    };
    const auto settled = work();
    // The first round must have counted something of each kind; otherwise comparing totals would
    // prove nothing.
    EXPECT_THAT(settled, testing::Each(testing::Gt(0)));
    EXPECT_EQ(work(), settled);
}

TEST(CustomIndicator, FollowsItsVariableUnlessItUpdatesOnlyOnce) {
    MenuFixture menus(rootMenu(R"(<item type="indicator" medium="text" text="{score}"/>
                                  <item type="indicator" medium="text" text="{score}" updateOnlyOnce="true"/>)"));
    menus.state.score = 1;
    menus.show();
    menus.state.score = 2;
    menus.app.frames();
    EXPECT_EQ(menus.field(0).text(), "2");
    // The second item keeps the value it had when the menu was shown.
    EXPECT_EQ(menus.field(1).text(), "1");
}

/// The box around the stage's pixels of one colour, within its top-left 200 by 200.
platform::Rect extentOf(MenuFixture& menus, std::uint32_t rgb) {
    // Runs a frame first, so a caller need not do so after changing a variable.
    menus.app.frames();
    menus.app.stage().render();
    // Stays empty if the colour is not found, which the cases below write as {}.
    platform::Rect extent;
    for (double y = 0; y < 200; ++y) {
        for (double x = 0; x < 200; ++x) {
            if (menus.app.stage().frame().colorAt(x, y).rgb == rgb) {
                extent = extent.united({x, y, 1, 1});
            }
        }
    }
    return extent;
}

TEST(CustomBar, DrawsTheFilledPart) {
    // A border of 1 on each side leaves 100 of the 102 for the fill, so 50 of 200 fills 25. The
    // back is 2 taller than `height`, hence 14.
    constexpr const char* ACROSS = R"(width="102" height="12" maxValue="200")";
    // The value is already a share here and needs no `maxValue`: 0.5 fills 50 of the inner 100,
    // growing from the bottom, so it starts at y = 51.
    constexpr const char* UP = R"(width="12" height="102" varIsPercent="true" orientation="vertical")";
    const struct {
        const char* bar;
        GameValue value;
        platform::Rect back, fill;
    } cases[] = {
        {ACROSS, "50", {0, 0, 102, 14}, {1, 1, 25, 12}},
        {ACROSS, 300.0, {0, 0, 102, 14}, {1, 1, 150, 12}},
        {ACROSS, {}, {0, 0, 102, 14}, {}},
        {ACROSS, "many", {0, 0, 102, 14}, {}},
        {R"(width="102" height="12" medium="rect")", 5.0, {0, 0, 102, 14}, {}},
        {UP, 0.5, {0, 0, 12, 102}, {1, 51, 10, 50}},
        {R"(width="12" height="102" maxValue="1" orientation="round")", 0.5, {}, {}},
        {R"(medium="bitmap" id="picture" maxValue="4")", 1.0, {}, {0, 0, 20, 40}},
        {R"(medium="bitmap" id="picture" maxValue="4" orientation="vertical")", 1.0, {}, {0, 30, 80, 10}},
        {R"(medium="bitmap" id="picture" maxValue="4")", {}, {}, {}},
    };
    for (const auto& [bar, value, back, fill] : cases) {
        SCOPED_TRACE(bar + value.toText());
        MenuFixture menus(rootMenu(
            fmt::format(R"(<item type="bar" varName="v" backColor="255" color="{{ink}}" {}/>)", bar)));
        menus.addPicture("picture", 80, 40, {RED});
        menus.state.set("ink", "0xFF0000");
        menus.state.set("v", value);
        menus.show();
        // This is a bounding box, so the fill covering the middle does not shrink it; the back's
        // rim still marks its full size.
        EXPECT_THAT(extentOf(menus, BLUE), isRect(back.x, back.y, back.width, back.height));
        EXPECT_THAT(extentOf(menus, RED), isRect(fill.x, fill.y, fill.width, fill.height));
    }
}

TEST(CustomBar, ChangesOnlyWithItsValue) {
    MenuFixture menus(rootMenu(R"(<item type="bar" varName="v" maxValue="100" color="0xFF0000" width="102"
                                        height="10" visibleVar="shown"/>)"));
    menus.show();
    menus.state.set("v", "40");
    EXPECT_EQ(extentOf(menus, RED).width, 40);
    // NaN leaves the bar as it was. "shown" turns false at the same time, yet the bar is still
    // drawn, since it applies its visibility rule only along with a changed value.
    menus.actions.doAction("setVar,v,NaN;setVar,shown,false");
    EXPECT_EQ(extentOf(menus, RED).width, 40);
    // The number 40 equals the text "40", so this counts as no change.
    menus.state.set("v", 40.0);
    EXPECT_EQ(extentOf(menus, RED).width, 40);
    // A real change at last, and with it the visibility rule takes effect.
    menus.state.set("v", "41");
    menus.app.frames();
    EXPECT_FALSE(menus.item().visible());
}

TEST(CustomTextInput, IsBoundBothWays) {
    MenuFixture menus(rootMenu(R"(
        <item type="textInput" medium="text" text="{userName}" editVar="userName" selectable="true" width="300"
              height="40" fontsize="20"/>
        <item type="textInput" medium="text" editVar="other" y="100"/>)"));
    menus.state.set("userName", "Wr");
    menus.show();
    const auto name = [&menus] {
        menus.app.frames();
        return menus.state.get("userName").toText();
    };
    // An input without a text of its own starts with this one and writes it to its variable.
    EXPECT_EQ(menus.state.get("other").toText(), "default text");

    // The tap is to the right of the short text, which puts the caret at its end, so "en" is
    // appended to "Wr".
    menus.app.tap(250, 20);
    menus.app.stage().input().typeText("en");
    menus.pressEnter();
    EXPECT_EQ(name(), "Wren");

    // Setting the variable is not enough: the field writes its own text back in the next frame.
    menus.state.set("userName", "lost");
    EXPECT_EQ(name(), "Wren");
    menus.state.set("userName", "Thank You!");
    menus.state.set("other", nullptr);
    // This action reverses the direction and copies the variable into the field. It has to come
    // before name(), whose frame would otherwise overwrite the variable. The null in "other"
    // leaves the second field's text alone.
    menus.actions.doAction("updateToVariable");
    EXPECT_EQ(name(), "Thank You!");
    EXPECT_EQ(menus.field(1).text(), "default text");
}

TEST(CustomTextInput, OneThatStartsEmptyIsCentredForWhatWillBeTyped) {
    MenuFixture menus(rootMenu(R"(<item type="textInput" medium="text" text="" width="90" height="40"/>
                                  <item type="textInput" medium="text" text="Wren" width="90" height="40"/>)"));
    menus.show();
    EXPECT_EQ(menus.field(0).text(), "");
    // Both fields have the same box and font, so an empty one is placed as if it held a line of
    // text and does not jump at the first letter.
    EXPECT_EQ(menus.field(0).y(), menus.field(1).y());
}

} // namespace
} // namespace game
