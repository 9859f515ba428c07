/*
 * Builds menus from markup, shows them, drives the real or the emulated pointer over them and
 * checks what was recorded, drawn or left in the state. The helper struct supplies one button at a
 * known place, so its centre and edges serve as test points. Sounds and "log" actions land in one
 * ordered list, and reading that list empties it, so an expectation covers what came since the
 * previous reading. After a test changes a variable on a shown menu, it runs frames before it
 * looks at the result.
 */
#include "game/menu/MenuFixture.h"
#include "game/menu/items/CustomButton.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Sounds are recorded as actions under these names, which lets a test check their order relative
// to the "log" actions.
constexpr const char* OVER = "mouseOverSound";
constexpr const char* CLICK = "buttonClickSound";

/// One button of 100 by 40 at (100, 100), with the sound hooks recorded.
struct Button : MenuFixture {
    // `attributes` go on the item, `children` inside it and `options` into the configuration. The
    // second, empty menu gives a test somewhere to go when it has to leave the button.
    explicit Button(std::string_view attributes, std::string_view children = "",
                    std::string_view options = "")
        : MenuFixture(rootMenu(fmt::format(R"(<item x="100" y="100" width="100" height="40" {}>{}</item>)",
                                           attributes, children)) +
                          R"(<menu id="next"/>)",
                      options) {
        // The base constructor already records "log"; this adds the sounds to the same list.
        record({OVER, CLICK});
    }

    // The button spans x 100 to 200 and y 100 to 140, so (150, 125) is well inside it and (0, 0)
    // outside.
    void enter() { pointAt(150, 125); }
    void leave() { pointAt(0, 0); }
    void release() { app.stage().input().releasePointer({150, 125}); }
};

TEST(CustomButton, SendsItsActionsOnARelease) {
    // The sounds come first, then the parts of `action` split at each semicolon, then `action2`.
    // In the third case musicOn starts out true, so "!musicOn" disables the button: the hover
    // sound and the actions drop out, but the click sound stays.
    const std::pair<const char*, Texts> cases[] = {
        {R"(action="log,a;log,b" action2="log,c")", {OVER, CLICK, "log,a", "log,b", "log,c"}},
        {R"(action="log,a" disableSound="true")", {"log,a"}},
        {R"(action="log,a" action2="log,c" enableVar="!musicOn")", {CLICK}},
        {"", {OVER, CLICK}},
    };
    for (const auto& [attributes, expected] : cases) {
        Button button(fmt::format(R"(type="button" medium="rect" {})", attributes));
        // With this name recorded too, the last case also shows that an absent `action` is not
        // sent as the text "undefined".
        button.record({"undefined"});
        button.show();
        // The press lands outside the button. The release over it is enough to send the actions.
        button.app.stage().input().pressPointer({0, 0});
        button.enter();
        // This holds for the disabled case as well.
        EXPECT_EQ(button.app.stage().input().cursor(), platform::Cursor::Hand);
        button.release();
        EXPECT_EQ(button.sent(), expected) << attributes;
    }
}

TEST(CustomButton, ARefusedPartEndsTheRelease) {
    // "setVar,b" names a variable but gives no value, so it is refused. What follows in `action`
    // is dropped, and so is the whole of `action2`.
    Button button(
        R"(type="button" medium="rect" disableSound="true" action="log,a;setVar,b;log,c" action2="log,d")");
    button.show();
    button.app.stage().setScope(button.app.runtime().scheduler().scope());
    button.app.tap(150, 125);
    EXPECT_THAT(button.sent(), ElementsAre("log,a"));
    // The refusal ends up in the error list; an exception coming out of tap() would fail the test.
    EXPECT_THAT(button.app.takeErrors(), ElementsAre(testing::HasSubstr("setVar")));
}

TEST(CustomButton, ATextKeepsItsHoverLookWhileItFollowsItsVariables) {
    Button button(
        R"(type="button" medium="text" text="{word}" fontsize="30" color="255" rollover="{ink}" alpha=".9")",
        R"(<rollover alpha="1/2"/>)");
    // Both variables are set before show(), so the text starts out too long for a box of 100 by 40
    // and has to shrink from 30.
    button.actions.doAction("setVar,ink,0x00FF00;setVar,word,Much too long for it");
    button.show();
    button.enter();
    EXPECT_EQ(button.field().formatAt(0).color, GREEN);
    EXPECT_LT(button.field().formatAt(0).size, 30);
    // The rollover's alpha is evaluated as an expression: "1/2" gives 0.5.
    EXPECT_EQ(button.item().alpha(), 0.5);

    // A new text is fitted afresh while the pointer is still over the button. The size must return
    // to 30 without the rollover colour being lost.
    button.state.set("word", "Go");
    button.app.frames();
    EXPECT_EQ(button.field().text(), "Go");
    EXPECT_EQ(button.field().formatAt(0).color, GREEN);
    EXPECT_EQ(button.field().formatAt(0).size, 30);

    // Leaving restores the markup's own values without a frame: colour 255 is 0x0000FF, and alpha
    // is .9 again.
    button.leave();
    EXPECT_EQ(button.field().formatAt(0).color, BLUE);
    EXPECT_EQ(button.item().alpha(), 0.9);
}

TEST(CustomButton, SwapsItsPictureUnderThePointer) {
    // The second value is the colour under the pointer. A missing `overSource` shows nothing and
    // does not fall back to red, while a disabled button keeps its red picture.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {R"(overSource="green")", GREEN},
        {R"(overSource="missing")", 0},
        {R"(overSource="green" enableVar="!musicOn")", RED},
    };
    for (const auto& [attributes, hovered] : cases) {
        SCOPED_TRACE(attributes);
        Button button(fmt::format(R"(type="button" medium="bitmap" id="red" {})", attributes));
        button.addPicture("red", 100, 40, {RED});
        button.addPicture("green", 100, 40, {GREEN});
        button.show();
        button.enter();
        button.app.frames(3);
        EXPECT_EQ(button.rgbAt(150, 125), hovered);
        button.release();
        EXPECT_THAT(button.sent(), testing::Contains(CLICK));
        button.leave();
        EXPECT_EQ(button.rgbAt(150, 125), RED);
    }
}

TEST(CustomButton, FollowsTheEmulatedPointer) {
    Button button(R"(type="button" medium="rect" action="log")", "", EMULATION);
    button.show();
    // A reference, so later checks read the emulator's current claim and not a copy from before
    // the pointer moved.
    const auto& claim = button.services.mouseEmulator->activeButton;
    button.emulateAt(100, 120);
    EXPECT_EQ(claim, nullptr) << "the edge is not inside";
    button.emulateAt(101, 120);
    button.app.frames();
    EXPECT_EQ(claim.get(), &button.item());
    EXPECT_THAT(button.sent(), ElementsAre(OVER));

    // Enter clicks and drops the claim at once. The next frame finds the pointer still inside and
    // takes the button up again, which is why a second hover sound follows the action.
    button.pressEnter();
    EXPECT_EQ(claim, nullptr);
    button.app.frames();
    EXPECT_THAT(button.sent(), ElementsAre(CLICK, "log", OVER));

    // The bottom edge, 100 + 40 = 140, is outside, just as the left edge was.
    button.emulateAt(150, 140);
    EXPECT_EQ(claim, nullptr);
    button.enter();
    button.app.frames();
    EXPECT_FALSE(button.item<CustomButton>().mouseIsOver()) << "the emulated pointer alone decides";
}

TEST(CustomButton, RefusesAnEmulatedClickWhenHiddenDisabledOrGone) {
    Button button(R"(type="button" medium="rect" action="log" enableVar="musicOn" disableSound="true")", "",
                  EMULATION);
    button.show();
    EXPECT_TRUE(button.screen().registerClick(150, 120));
    EXPECT_THAT(button.sent(), ElementsAre("log"));

    // x = 200 is the right edge, which is not a hit.
    EXPECT_FALSE(button.screen().registerClick(200, 120));
    // The alpha is set on the manager and not on the button: an invisible ancestor is enough to
    // refuse the click.
    button.manager->setAlpha(0);
    EXPECT_FALSE(button.screen().registerClick(150, 120));
    button.manager->setAlpha(1);
    button.state.musicOn = "false";
    button.app.frames();
    EXPECT_FALSE(button.screen().registerClick(150, 120));

    button.state.musicOn = "true";
    // This also runs the frame in which the button becomes enabled again, so that it can claim the
    // pointer.
    button.emulateAt(150, 120);
    button.show("next");
    // The claim outlives the change of menu. Without this check the test could pass merely because
    // there was nothing to click.
    ASSERT_NE(button.services.mouseEmulator->activeButton, nullptr);
    button.pressEnter();
    EXPECT_THAT(button.sent(), IsEmpty());
}

TEST(CustomButton, AScreenOffersAnEmulatedClickToEveryItem) {
    MenuFixture menus(
        rootMenu(R"(<item type="button" width="9" height="9" action="log,a"/><item type="static"/>
        <item type="button" width="9" height="9" action="log,b"/><item/>
        <item type="button" x="0+0" width="9" height="9" action="log,an expression is never hit"/>)"));
    menus.show();
    // Both buttons cover (5, 5) and both send, so the first hit does not end the search. The last
    // button covers it too, but its x is written as an expression.
    EXPECT_TRUE(menus.screen().registerClick(5, 5));
    EXPECT_THAT(menus.sent(), ElementsAre("log,a", "log,b"));
}

TEST(CustomStateButton, ShowsAndFlipsItsVariable) {
    // Just true, "true" and "1" read as on; the number 2 and an empty value read as off.
    const std::pair<GameValue, bool> cases[] = {{"true", true},   {true, true}, {"1", true},
                                                {"false", false}, {2.0, false}, {{}, false}};
    for (const auto& [value, on] : cases) {
        SCOPED_TRACE(value.toText());
        Button button(R"(type="stateButton" medium="text" varName="v" trueStateText="On" falseStateText="Off"
                         action="toggleVar" action2="log")");
        button.state.set("v", value);
        button.show();
        EXPECT_EQ(button.field().text(), on ? "On" : "Off");
        button.release();
        EXPECT_TRUE(button.state.get("v").sameAs(!on)) << "flipped as the action \"toggleVar\" flips it";
        EXPECT_EQ(button.field().text(), on ? "Off" : "On");
        // `action2` is not sent when the button toggles.
        EXPECT_THAT(button.sent(), testing::Not(testing::Contains("log")));
    }

    // A declared flag reads any text but the empty one as true, "false" included.
    Button flag(R"(type="stateButton" medium="text" varName="customNextSceneFlag" trueStateText="On"
                   falseStateText="Off" action="toggleVar")");
    flag.state.set("customNextSceneFlag", true);
    flag.show();
    // This sequence needs each flip to store a real boolean. The text "false" would read as true,
    // and the first release would leave "On" showing.
    for (const char* shown : {"Off", "On", "Off"}) {
        flag.release();
        EXPECT_EQ(flag.field().text(), shown);
    }
    EXPECT_TRUE(flag.state.get("customNextSceneFlag").sameAs(false));
}

TEST(CustomStateButton, SendsAnyOtherActionAsWrittenAndTheSoundAfterIt) {
    Button button(
        R"(type="stateButton" medium="rect" varName="musicOn" action="log,own" enableVar="!musicOn")",
        R"(<state varValue="true" action="log,state"/>)");
    button.show();
    button.release();
    // Here the sound follows the action, the reverse of a plain button. Neither the disabling
    // "!musicOn" nor the matching state's own action changes what is sent.
    EXPECT_THAT(button.sent(), ElementsAre("log,own", CLICK));
    EXPECT_TRUE(button.state.musicOn.isTrue());
}

TEST(CustomButtonWithStates, TakesUpItsStatesWhenItsOwnVariableChanges) {
    Button button(R"(type="stateButton2" medium="text" varName="mode" color="255" disableSound="true")", R"(
        <state varValue="a" text="A" action="log,a" alpha=".5"/>
        <state varValue="b" text="B" action="log,b" alpha=".7" color="0x00FF00"/>
        <state varName="other" varValue="x" text="X"/>)");
    button.state.set("mode", "a");
    button.show();
    EXPECT_EQ(button.field().text(), "A");
    EXPECT_EQ(button.item().alpha(), 0.5);

    button.enter();
    // State "a" has no colour and the item no rollover colour, so the hovered text is red.
    EXPECT_EQ(button.field().formatAt(0).color, RED);
    button.state.set("mode", "b");
    button.app.frames(2);
    EXPECT_EQ(button.field().text(), "B");
    // The colour of state "b" wins even though the pointer has not left.
    EXPECT_EQ(button.field().formatAt(0).color, GREEN);
    EXPECT_EQ(button.item().alpha(), 0.7);
    button.release();
    EXPECT_THAT(button.sent(), ElementsAre("log,b"));

    // Only a change of "mode" makes the button look at its states again, so this match goes
    // unnoticed for now.
    button.state.set("other", "x");
    button.app.frames(2);
    EXPECT_EQ(button.field().text(), "B");
    button.state.set("mode", "a");
    button.app.frames(2);
    // Now states "a" and "other" both match, and the later one supplies the text.
    EXPECT_EQ(button.field().text(), "X");
}

} // namespace
} // namespace game
