/*
 * Drives menu screens from small markup documents: a test builds a MenuFixture, shows a menu
 * through it, lets frames or simulated time pass, and compares what is on the stage with what was
 * recorded. Actions are the main trace. Markup sends entries such as `log,enter1`, and sent()
 * gives them back in order and forgets them, so an expectation covers what happened since the one
 * before it. Much of the checking is about time and lifetime: which steps of a change of screen
 * come first, what may still run once an action has replaced its own screen, and what must be gone
 * afterwards.
 */
#include "game/core/GameElement.h"
#include "game/menu/MenuFixture.h"
#include "platform/loop/Loop.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A game element that runs the `action` of the item that hosts it.
class ActingElement : public GameElement {
public:
    explicit ActingElement(ActionManager& actions) : actions_(actions) {}
    // Runs in the middle of building a screen, before the later items and the load action. A test
    // can therefore replace the screen while it is only half built.
    void receiveData(common::XmlElement item) override {
        actions_.doAction(common::attribute(item, "action"));
    }

private:
    // Only a reference, so the fixture that owns the action manager has to outlive any use of the
    // element.
    ActionManager& actions_;
};

// Registers one element under the id `actor`. All items that name this id share it, and the
// returned pointer lets a test see which item holds it in the end.
std::shared_ptr<GameElement> addActingElement(MenuFixture& menus) {
    auto element = std::make_shared<ActingElement>(menus.actions);
    menus.assets.registerGameElement("actor", element);
    return element;
}

// Counts screens among the direct children only. The plain number of children would not do,
// because the transition layer is a child of the manager too.
std::size_t screensOf(const MenuScreenManager& manager) {
    return static_cast<std::size_t>(std::ranges::count_if(manager.children(), [](const auto& child) {
        return dynamic_cast<const MenuScreen*>(child.get()) != nullptr;
    }));
}

// The prefix goes before the asked id and before `root` alike. With `w_`, `missing` becomes
// `w_missing`, which does not exist, and then `w_root`, which is found as the label of `wide`. The
// bare `root` is not tried under a prefix, which is why `x_` leaves the old screen standing.
TEST(MenuScreenManager, FindsAMenuByPrefixAndIdAndFallsBackToRoot) {
    const struct {
        const char *prefix, *asked, *shown;
    } cases[] = {
        {"", "help", "help"},       {"", "missing", "root"},   {"", "labelled", "root"},
        {"w_", "help", "w_help"},   {"w_", "missing", "wide"}, {"w_", "root", "wide"},
        {"x_", "help", "previous"}, // With no root either, the screen stays.
    };
    for (const auto& [prefix, asked, shown] : cases) {
        // `decoy` comes first and is labelled `root`, so it would win if labels were tried before
        // ids. `other` carries a label equal to an asked name and must not be found by it: labels
        // count for the fallback only.
        MenuFixture menus(R"(<menu id="decoy" label="root"/><menu id="root"/><menu id="help"/>
            <menu id="other" label="labelled"/><menu id="w_help"/><menu id="wide" label="w_root"/>
            <menu id="previous"/>)");
        // Shown before the prefix is set, since `previous` can be found only under its bare id.
        menus.show("previous");
        menus.manager->setVisible(false);
        menus.state.menuAppend = prefix;
        menus.manager->stageResized();
        menus.show(asked);
        EXPECT_EQ(menus.shownId(), shown) << prefix << asked;
        // Keeps the name that was asked for, not the id that was found: `w_` with `missing` shows
        // `wide` and still records `missing`.
        EXPECT_EQ(menus.state.currentMenuName.text(), asked);
    }
}

TEST(MenuScreenManager, RecordsTheNameThatWasAskedFor) {
    MenuFixture menus(rootMenu(""), "", {.extensions = {{StatsManager::EXTENSION, ""}}});
    menus.services.stats.startSession();
    menus.show("missing");
    // Looks at the last call only, as starting the session may make calls of its own. The metric
    // names `missing` although the screen that came up is `root`.
    EXPECT_EQ(menus.app.callsOf(StatsManager::EXTENSION).back(), R"(customMetric("missing","menuScreens"))");
}

// The document has neither the asked menu nor a root, so there is no current menu at all. The
// first render still counts as done, and code that waits for it must not take a false firstMenu()
// as proof that a screen exists.
TEST(MenuScreenManager, ItsFirstRenderIsOverAlsoWhenItFoundNoMenu) {
    MenuFixture menus(R"(<menu id="help"/>)");
    EXPECT_TRUE(menus.manager->firstMenu());
    menus.show("missing");
    EXPECT_EQ(menus.manager->currentMenu(), nullptr);
    EXPECT_FALSE(menus.manager->firstMenu());
}

// The expected list is the contract. The audio comes first, then the exit actions of the old
// screen, then the items of the new one, its arrival on the stage, its load action, its enter
// actions and its timers. Kinds are not mixed: the timer stands between the two enter actions in
// the markup and still runs after both.
TEST(MenuScreenManager, ChangesScreensInAFixedOrder) {
    MenuFixture menus(R"(
        <menu id="root"><exitAction action="log,exit1,{currentMenuName}"/><exitAction action="log,exit2"/></menu>
        <menu id="next" menuAudio="waltz" onLoadAction="log,load">
          <enterAction action="log,enter1"/><timer action="log,timer"/><enterAction action="log,enter2"/>
          <item type="gameElement" id="actor" action="log,item"/>
        </menu>)");
    addActingElement(menus);
    // These two are not `log` entries, so they have to be recorded by name to appear in the list.
    menus.record({"playMenuAudio", "gameElementAddedToStage"});
    // Creating the manager does not make it visible; that comes with showing a menu.
    EXPECT_FALSE(menus.manager->visible());
    EXPECT_EQ(menus.services.lastMenuManager.lock(), menus.manager);
    menus.show();
    menus.show("next");
    menus.app.frames();
    // `log,exit1,next` shows that the current menu name has already changed when the old screen
    // runs its exit actions. An exit action that reads it learns where the player is going, not
    // where they were.
    EXPECT_THAT(menus.sent(),
                ElementsAre("playMenuAudio,waltz", "log,exit1,next", "log,exit2", "log,item",
                            "gameElementAddedToStage", "log,load", "log,enter1", "log,enter2", "log,timer"));
    EXPECT_TRUE(menus.manager->visible());
    ASSERT_EQ(menus.manager->numChildren(), 2U);
    EXPECT_EQ(menus.manager->childAt(0), menus.manager->currentMenu()) << "under the transition layer";
}

// Showing a menu only writes its transition into the game state. Both flags are set anew for each
// screen, so `b`, which names no transition, clears what `a` left.
TEST(MenuScreenManager, RecordsTransitionsWithoutPlayingThem) {
    MenuFixture menus(R"(<menu id="a" transition="ripple" transitionTime="2.5"/><menu id="b"/>)");
    menus.show("a");
    EXPECT_TRUE(menus.state.useCustomTransition && menus.state.useCustomTransitionTime);
    EXPECT_EQ(menus.state.customTransitionTime.number(), 2.5);
    menus.show("b");
    EXPECT_FALSE(menus.state.useCustomTransition || menus.state.useCustomTransitionTime);
    // The name outlives the flag. It still reads `ripple` while no custom transition is wanted, so
    // the name alone tells nothing.
    EXPECT_EQ(menus.state.transitionToUse.text(), "ripple");

    menus.state.disableMenuTransitions = "true";
    // A manager created while transitions are disabled has no transition layer, hence no child
    // before its first screen.
    EXPECT_EQ(MenuScreenManager::create(menus.services)->numChildren(), 0U);
}

// A resize looks up the current menu again under the prefix of the moment, so `help` turns into
// `w_help`. It does so silently: `w_help` has menu audio, and no playMenuAudio may be sent for
// what is the same menu to the player.
TEST(MenuScreenManager, ShowsTheSameMenuSilentlyUnderANewPrefixUntilCleanedUp) {
    MenuFixture menus(R"(<menu id="help"/><menu id="w_help" menuAudio="waltz"/>)");
    menus.record({"playMenuAudio"});
    // Needed for the resized signal of the stage to reach the manager in this test; cleanUp() ends
    // it again.
    menus.manager->followStageSize();
    menus.show("help");
    menus.state.menuAppend = "w_";
    menus.app.stage().resized.emit();
    EXPECT_EQ(menus.shownId(), "w_help");
    EXPECT_THAT(menus.sent(), IsEmpty());

    // From here on a resize must change nothing. If the manager still listened, the empty prefix
    // would bring back `help`.
    menus.manager->cleanUp();
    menus.state.menuAppend = "";
    menus.app.stage().resized.emit();
    EXPECT_EQ(menus.shownId(), "w_help");
}

// The items overlap on purpose, so that a pixel or a tap tells which one is on top, hidden or deaf
// to the mouse.
TEST(MenuScreen, PlacesNamesHidesAndStacksItsItems) {
    MenuFixture menus(rootMenu(R"(
        <item type="static" medium="rectFilled" color="0xFF0000" width="50" height="50" x="{left}+20*2" name="a"/>
        <item type="static" medium="rectFilled" color="255" width="50" height="50" x="125" y="25"/>
        <item type="static" medium="rectFilled" color="255" width="600" height="600" visible="no" visibleVar="on"/>
        <item type="button" medium="rect" width="600" height="600" mouseEnabled="false" action="log,click"/>)"));
    menus.state.set("left", "30");
    // The variable of the third item is true, yet its `visible="no"` keeps it hidden. Otherwise
    // its blue would cover (300, 300).
    menus.state.set("on", "true");
    menus.show();
    // Expressions are worked out from left to right, without precedence: `{left}+20*2` with left
    // at 30 is (30 + 20) * 2 = 100, not 70.
    EXPECT_THAT(menus.screen().childByName("a")->bounds(), isRect(100, 0, 50, 50));
    EXPECT_EQ(menus.rgbAt(110, 10), RED);
    // (140, 40) lies in both small squares, the red one from 100 to 150 and the blue one from 125
    // to 175. Blue wins because later items are stacked above earlier ones.
    EXPECT_EQ(menus.rgbAt(140, 40), BLUE);
    EXPECT_EQ(menus.rgbAt(300, 300), 0U);
    menus.app.tap(300, 300);
    EXPECT_THAT(menus.sent(), IsEmpty());
}

// The repeating timer is due at 2000, 4000 and 6000, the other one at 3000 alone.
TEST(MenuScreen, TimersFireOnceOrRepeatUntilTheScreenGoes) {
    MenuFixture menus(R"(<menu id="root"><timer time="2000" repeat="true" action="log,a" action2="log,b"/>
                                         <timer time="3000" action="log,once"/></menu><menu id="next"/>)");
    menus.show();
    menus.app.advance(1990);
    EXPECT_THAT(menus.sent(), IsEmpty());
    // Brings the clock to 6010, just past the third repeat. In the expected list `once` therefore
    // comes after one pair of `a` and `b` and before the other two, and action2 directly follows
    // its action each time.
    menus.app.advance(4020);
    EXPECT_THAT(menus.sent(), ElementsAre("log,a", "log,b", "log,once", "log,a", "log,b", "log,a", "log,b"));
    // Leaving the screen has to stop the repeating timer, or it would fire at 8000 and again at
    // 10000.
    menus.show("next");
    menus.app.advance(5000);
    EXPECT_THAT(menus.sent(), IsEmpty());
}

// A repeat with no delay at all would be due again at the same moment, and advance() would never
// get past it. About one run per millisecond is expected, so 100 ms give about 100 entries. The
// second timer does not repeat, so its unreadable time can add one entry at most, which the
// tolerance covers.
TEST(MenuScreen, ATimerThatRepeatsWithoutDelayLetsTheClockGoOn) {
    MenuFixture menus(rootMenu(R"(<timer repeat="true" action="log"/><timer time="soon" action="log"/>)"));
    menus.show();
    menus.app.advance(100);
    EXPECT_NEAR(static_cast<double>(menus.sent().size()), 100, 3);
}

// Once an action has replaced the screen, the rest of the action string and the item's or timer's
// action2 still run. What the old screen had not begun is dropped: further items, load and enter
// actions, and timers, even one due at the same moment.
TEST(MenuScreen, AnyOfItsActionsMayReplaceIt) {
    // `expected` holds all that may be logged. In the last case the timer asks for `loser`, but
    // leaving `root` runs its exit action, which asks for `hop`. Loading `hop` asks for `loser`
    // again, and leaving `hop` asks for `end`. The request made while leaving wins each time, so
    // `loser` is never loaded, and `log,exit` still runs because a screen finishes its exit
    // actions.
    const struct {
        const char* menu;
        Texts expected;
    } cases[] = {
        {R"(<menu id="root" onLoadAction="showMenu,end;log,rest"><timer action="log,timer"/>
            <enterAction action="log,enter"/><exitAction action="log,exit"/></menu>)",
         {"log,exit", "log,rest"}},
        {R"(<menu id="root"><timer action="log,timer"/><enterAction action="showMenu,end"/>
            <enterAction action="log,enter"/></menu>)",
         {}},
        {R"(<menu id="root" onLoadAction="log,load"><item type="gameElement" id="actor" action="showMenu,end"/>
            <item type="gameElement" id="actor" action="log,item"/></menu>)",
         {}},
        {R"(<menu id="root"><timer time="5" repeat="true" action="showMenu,end" action2="log,second"/>
            <timer time="5" action="log,late"/></menu>)",
         {"log,second"}},
        {R"(<menu id="root"><item type="button" medium="rect" width="50" height="50"
            action="showMenu,hop;log,rest" action2="log,second"/></menu>)",
         {"log,rest", "log,second"}},
        {R"(<menu id="root"><item type="stateButton" medium="text" width="50" height="50" falseStateText="Go"
            action="showMenu,hop"/></menu>)",
         {}},
        {R"(<menu id="root"><timer action="showMenu,loser"/><exitAction action="showMenu,hop"/>
            <exitAction action="log,exit"/></menu>)",
         {"log,exit"}},
    };
    for (const auto& [menu, expected] : cases) {
        SCOPED_TRACE(menu);
        // The same three targets serve each case. `hop` passes on to `end` by its exit action,
        // against the request of its own load action.
        MenuFixture menus(menu + std::string(R"(
            <menu id="loser" onLoadAction="log,loser"/>
            <menu id="hop" onLoadAction="showMenu,loser"><exitAction action="showMenu,end"/></menu>
            <menu id="end"><item type="gameElement" id="actor"/></menu>)"));
        const auto element = addActingElement(menus);
        menus.show();
        // Falls inside the 50 by 50 button of the cases that have one. The other cases have
        // changed screens on their own or do so in the time that follows.
        menus.app.tap(25, 30);
        menus.app.advance(100);
        EXPECT_EQ(menus.sent(), expected);
        EXPECT_EQ(menus.shownId(), "end");
        EXPECT_EQ(menus.state.currentMenuName.text(), "end");
        // Screens that were given up on the way must have been taken out of the manager, not just
        // covered by the last one.
        EXPECT_EQ(screensOf(*menus.manager), 1U);
        // The element is shared, and in the third case the item of `root` was just taking it when
        // `end` came up. The item that was overtaken must not pull it back.
        EXPECT_EQ(element->parent(), &menus.item());
    }
}

// The button belongs to a screen, the screen to the manager, and the action lets go of that
// manager while the click is still being handled. Whatever runs action2 afterwards must not rely
// on the manager being there.
TEST(MenuScreen, AnActionMayDestroyTheManagerItself) {
    MenuFixture menus(rootMenu(R"(<item type="button" medium="rect" width="50" height="50" action="drop"
                                        action2="log,after"/>)"));
    const auto drop = menus.actions.registerAction("drop", [&menus] {
        // Both the parent and the fixture hold the manager. Both have to release it, or the weak
        // pointer checked at the end would not expire.
        menus.manager->removeFromParent();
        menus.manager.reset();
    });
    menus.show();
    menus.app.tap(25, 25);
    menus.app.frames();
    EXPECT_THAT(menus.sent(), ElementsAre("log,after"));
    EXPECT_TRUE(menus.services.lastMenuManager.expired());
}

// The exit action lacks the value that setVar needs and throws out of show(). The old screen must
// be stopped all the same, so its timer, due at 50, stays silent.
TEST(MenuScreen, AFailingExitActionStillStopsTheScreen) {
    MenuFixture menus(
        R"(<menu id="root"><timer time="50" action="log,timer"/><exitAction action="setVar,a"/></menu>
                         <menu id="next"/>)");
    menus.show();
    EXPECT_ANY_THROW(menus.show("next"));
    menus.app.advance(100);
    EXPECT_THAT(menus.sent(), IsEmpty());
    // The second attempt gets through: the exit action that failed does not block the way again.
    menus.show("next");
    EXPECT_EQ(menus.shownId(), "next");
}

// Builds one item of each kind that animates, fades, listens to actions or takes input, then
// changes screens a thousand times. Anything a screen fails to give back adds up and shows in the
// counts.
TEST(MenuScreen, AThousandChangesLeaveNothingAlive) {
    MenuFixture menus(R"(<menu id="empty"/><menu id="root">
        <item type="static" medium="rect" animation="pulse"/><item type="static" medium="rect" fadeInAfter="9"/>
        <item type="button" medium="rect" width="50" height="50" action="showMenu,root"/>
        <item type="textInput" medium="text" editVar="name" y="100"/><item type="bar" varName="score"/>
        <item type="flintEffect" effectName="smoke" visible="false"/><item type="hoSceneSelector" y="200"/>
        <timer time="9000" repeat="true" action="log"/></menu>)",
                      EMULATION);
    menus.state.totalScenes = 1;
    menus.addPicture("images/thumbs/0.jpg", 4, 4, {RED});
    const platform::Loop& loop = menus.app.system().loop();
    // Counts what a forgotten item would leave behind: timers, listeners to the frame signal and
    // handlers of the two actions that items follow.
    const auto alive = [&] {
        return std::array{loop.timerCount(), loop.frame.size(), menus.actions.handlerCount("updateFilters"),
                          menus.actions.handlerCount("updateToVariable")};
    };
    menus.show("empty");
    // Taken with an empty menu already up, so the counts include what the manager itself needs and
    // can be compared with the empty menu at the end.
    const auto atStart = alive();

    menus.show();
    // Guards the test itself. If the full screen added nothing to the counts, their equality at
    // the end would prove nothing.
    EXPECT_NE(alive(), atStart);
    // Weak pointers, so that the list does not keep alive what it watches.
    std::vector<std::weak_ptr<platform::Node>> nodes;
    for (int change = 0; change < 1000; ++change) {
        nodes.push_back(menus.manager->currentMenu());
        for (const auto& container : menus.screen().menuList()) {
            nodes.push_back(container->myItem());
        }
        // Hits the button, which shows `root` again. Each change thus starts inside the click of
        // an item that the change destroys.
        menus.app.stage().input().tap({25, 25});
    }
    menus.show("empty");
    menus.app.frames();
    EXPECT_EQ(alive(), atStart);
    EXPECT_TRUE(std::ranges::all_of(nodes, [](const auto& node) { return node.expired(); }));
}

// Each row is put in front of an enter action and a small blue square. Whatever the bad item does,
// both must come out as usual. Rows with a text expect it in the error log along with the
// document's name; rows with null expect an empty log.
TEST(MenuScreen, BadMarkupCostsThatItemAlone) {
    const struct {
        const char* item;
        const char* logged; // Null for what is merely drawn as well as it can be.
    } cases[] = {
        {R"(type="Static")", "there is no item type \"Static\""},
        {"", "there is no item type"},
        {R"(type="button" medium="bitmap" id="nothing" overSource="nothing")", "its picture is missing"},
        {R"(type="static" medium="swf" id="nothing")", "there is no clip"},
        {R"(type="static" medium="swf" id="picture")", "picture"},
        {R"(type="gameElement" id="nothing")", "there is no game element"},
        {R"(type="static" x="{unset}" y="1/0")", "x=\"{unset}\" gives no number"},
        {R"(type="textInput" medium="rect" editVar="name")", "needs the medium"},
        {R"(type="hoSceneSelector" hCount="0")", "no room"},
        {R"(type="hoSceneSelector" hCount="1e12" vCount="1e12")", "no room"},
        {R"(type="hoSceneSelector" width="1e12")", "configuration.xml"},
        {R"(type="hoSceneSelector" hCount="100" vCount="100" hMargin="0" vMargin="0")", "no thumbnail"},
        {R"(type="gallerySelector" vCount="0")", "no room"},
        {R"(type="sharedPicture" source="picture" width="1e12" height="1e12")", "no picture can have"},
        {R"(type="sharedPicture" source="picture")", nullptr},
        {R"(type="gallerySelector" hCount="1e12")", nullptr},
        {R"(type="sceneSelector")", nullptr},
        {R"(type="sceneViewer" id="{unset}")", nullptr},
        {R"(type="bar" varName="totalScenes" maxValue="0" width="50" height="9")", nullptr},
        {R"(type="bar" varName="totalScenes" maxValue="1e-200" width="50" height="9")", nullptr},
        {R"(type="static" medium="text" fontsize="1e12" width="20" height="20")", nullptr},
        {R"(type="static" medium="text" fontsize="big" width="wide" height="-5" leading="x")", nullptr},
        {R"(type="static" medium="rectFilled" width="1e300" height="x" alpha="x" scaleX="x" fadeInAfter="x")",
         nullptr},
    };
    for (const auto& [item, logged] : cases) {
        SCOPED_TRACE(item);
        MenuFixture menus(rootMenu(fmt::format(R"(<item {}/><enterAction action="log"/>
            <item type="static" medium="rectFilled" color="255" width="9" height="9"/>)",
                                               item)));
        menus.addPicture("picture", 8, 4, {RED});
        // With this many scenes, a loop or an allocation for each scene would not end in useful
        // time. A selector has to be bounded by the room in its grid.
        menus.state.totalScenes = 1e15;
        menus.state.set("sharedPictureCropStyle", "2");
        menus.show();
        // Items also act on these two after they are built, so a half-made one has to survive them
        // as well.
        menus.actions.doAction("updateFilters;updateToVariable");
        menus.app.frames(2);
        EXPECT_EQ(menus.rgbAt(4, 4), BLUE);
        EXPECT_THAT(menus.sent(), ElementsAre("log"));
        if (logged != nullptr) {
            EXPECT_THAT(menus.app.errorLog,
                        testing::AllOf(HasSubstr("configuration.xml:"), HasSubstr(logged)));
        } else {
            EXPECT_EQ(menus.app.errorLog, "");
        }
    }
}

// Follows one screen through the steps of an editor: rebuilding from changed variables, replacing
// an item's markup, hiding, and exchanging the whole document.
TEST(MenuScreen, AnEditorCanRebuildReplaceAndHideIt) {
    MenuFixture menus(
        rootMenu(R"(<item type="static" medium="text" text="{word}" x="{left}" width="99" height="30"/>
        <item type="static" medium="bitmap" id="picture" action="log,triggered"/><exitAction action="log,exit"/>)"));
    menus.addPicture("picture", 4, 4, {RED});
    menus.actions.doAction("setVar,word,old;setVar,left,1");
    menus.show();
    const auto picture = menus.container(1).myItem();
    menus.actions.doAction("setVar,word,new;setVar,left,7");
    // Rebuilds the text in its container, with the new text, the new x and still one child. The
    // bitmap stays the very same object.
    menus.manager->update();
    EXPECT_EQ(menus.field().text(), "new");
    EXPECT_EQ(menus.container().x(), 7);
    EXPECT_EQ(menus.container().numChildren(), 1U);
    EXPECT_EQ(menus.container(1).myItem(), picture);
    menus.container(1).triggerAction();

    menus.container().updateData(
        common::XmlDocument::parse(R"(<item type="static" medium="text" text="edited" y="{unset}"/>)", "e")
            .root());
    EXPECT_EQ(menus.field().text(), "edited");
    // Builds the screen anew from the document, which shows that updateData() changed the document
    // and not just the item on the stage.
    menus.show();
    ASSERT_EQ(menus.screen().menuList().size(), 2U);
    EXPECT_EQ(menus.field().text(), "edited") << "the document keeps the change, in the same place";
    EXPECT_FALSE(menus.services.configuration.document().root().next_sibling()) << "and stays one element";
    menus.container().updateData({});
    EXPECT_EQ(menus.container().numChildren(), 0U) << "no markup builds nothing";
    // Even after empty data the container still has an `item` element to refer to, so a later edit
    // has a place to go.
    EXPECT_STREQ(menus.container().myData().name(), "item");

    menus.manager->hide();
    EXPECT_FALSE(menus.manager->visible() || menus.screen().active());
    menus.manager->setXML(common::XmlDocument::parse(R"(<zelGame><menu id="new"/></zelGame>)", "e"));
    menus.show("new");
    EXPECT_EQ(menus.shownId(), "new");
    // `root` is left once by the second show and once more by hiding it and going to `new`, which
    // together add a single exit. The rebuild before `triggered` adds none.
    EXPECT_THAT(menus.sent(), ElementsAre("log,triggered", "log,exit", "log,exit"));
}

// The log can be read as one entry per registration, but repeats must not make what is stored
// grow. The text is therefore counted and the stored size compared separately.
TEST(MenuScreenManager, ManyChangesOfScreenLogEveryRegistrationButKeepEachOnce) {
    MenuFixture menus(R"(<menu id="root"><item type="static"/><item type="button" medium="rect"/></menu>
        <menu id="other"><item type="stateButton" medium="rect"/><item type="static"/><item/></menu>)");
    const auto count = [&menus](std::string_view entry) {
        const std::string log = menus.actions.registrationLog();
        std::size_t found = 0;
        for (auto at = log.find(entry); at != std::string::npos; at = log.find(entry, at + 1)) {
            ++found;
        }
        return found;
    };
    const std::size_t before = count("updateFilters:\n\tgame/menu/items/MenuItemBase.cpp on line ");
    menus.show("other");
    menus.show();
    // Measured after both menus have been built once. The 250 rounds that follow bring only
    // registrations that are already known.
    const std::size_t kept = menus.actions.registrationLogSize();
    for (int change = 0; change < 250; ++change) {
        menus.show("other");
        menus.show();
    }
    // 251 rounds, the first one included, times four items: two in `root` and two in `other`,
    // whose third item has no type and registers nothing.
    EXPECT_EQ(count("updateFilters:\n\tgame/menu/items/MenuItemBase.cpp on line "), before + 251 * 4);
    EXPECT_EQ(menus.actions.registrationLogSize(), kept);

    // Registrations that take turns are logged in their order.
    std::vector<platform::Connection> handlers;
    for (const char* name : {"first", "first", "second", "first"}) {
        handlers.push_back(menus.actions.registerAction(name, [] {}));
    }
    const std::string log = menus.actions.registrationLog();
    // Skips the 8 characters of the entry's head to get the place of the registration. One line of
    // the loop makes all four, so the same place fits each of them. The expected end keeps
    // `second` between its neighbours instead of gathering the three `first`.
    const std::string where = log.substr(log.rfind("first:\n\t") + 8);
    EXPECT_TRUE(log.ends_with(fmt::format("first:\n\t{0}first:\n\t{0}second:\n\t{0}first:\n\t{0}", where)));
}

TEST(MenuScreenManager, ExportsTheButtonsOfEveryMenu) {
    MenuFixture menus(R"(
        <menu id="a"><item type="static" medium="rectFilled" src="no.png" width="9" height="9"/>
          <item type="button" medium="text" text="H" fontsize="90" bold="true" color="255" rollover="0x00FF00"
                x="200" width="100" height="110" src="up.png" srcOver="over.png"/></menu>
        <menu id="b"><item type="button" medium="bitmap" src="picture"/></menu><menu id="c"/>)");
    menus.addPicture("picture", 12, 7, {RED});
    // Visits the menus in turn and takes the buttons only: two pictures for the first, normal and
    // rolled over, and one for the bitmap button. The static item is left out although it has a
    // `src`.
    const ImageExports images = menus.manager->exportPNGs();
    ASSERT_EQ(images.size(), 3U);
    const auto has = [](const ImageExport& image, std::uint32_t rgb) {
        // Asks for fully opaque pixels of exactly this colour, so blended edges of the letter do
        // not count. The letter is large and bold to have solid ones.
        return std::ranges::count(image.imageData->pixels(), 0xFF000000 | rgb) > 0;
    };
    EXPECT_EQ(images[0].imagePath, "up.png");
    // The picture starts at its own origin, although the button stands at x = 200.
    EXPECT_THAT(images[0].imageData->rect(), isRect(0, 0, 100, 110));
    // A corner beside the letter must be clear: nothing of the stage or the background gets into
    // the export.
    EXPECT_EQ(images[0].imageData->colorAt(99, 1).alpha, 0);
    EXPECT_TRUE(has(images[0], BLUE) && !has(images[0], GREEN));
    EXPECT_EQ(images[1].imagePath, "over.png");
    EXPECT_TRUE(has(images[1], GREEN) && !has(images[1], BLUE));
    EXPECT_THAT(images[2].imageData->rect(), isRect(0, 0, 12, 7));
    // The export really shows the menus, so the last one in the document remains on the screen
    // afterwards.
    EXPECT_EQ(menus.shownId(), "c");
}

} // namespace
} // namespace game
