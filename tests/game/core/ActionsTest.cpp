/*
 * Runs action strings through a game's registry and checks what comes out at the far end: handler
 * calls, state variables, a request to a local server, or calls to the page and statistics
 * extensions. `GameFixture` supplies the game, and `record` makes it note the named actions in
 * `recorded` in the order they ran. The small structs plug into the interfaces for adapters,
 * controllers and click targets, so that a test can see what the managers pass on. Text evaluation
 * and hit areas are checked directly on `Utility`, since markup depends on their exact results.
 */
#include "common/Error.h"
#include "game/GameFixture.h"
#include "game/core/ActionInterface.h"
#include "game/core/MouseEmulator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/modules/Json.h"
#include "platform/window/HeadlessWindowSystem.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

using platform::Key;
using test::GameFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// A string is cut at semicolons, then each command at commas, then variables are filled in and the
// arguments are cut at commas once more. So `a,{comma}` gives two arguments, while the semicolon
// in `a,{semicolon}` stays text and starts no new command. Filling in waits until the command's
// turn, which is how `a,{x}` sees the 5 set just before it.
TEST(ActionManager, SplitsSubstitutesAndSplitsAgain) {
    const struct {
        const char* action;
        // The calls in order: `a[]` is a call without arguments, `a[<>]` one with a single empty
        // argument. An unknown name goes to DEFAULT with its whole text as one argument, spaces
        // and commas included.
        Texts calls;
    } cases[] = {
        {"a", {"a[]"}},
        {"a,", {"a[<>]"}},
        {"a, x,,y", {"a[< x><><y>]"}},
        {"a;;a,2", {"a[]", "DEFAULT[<>]", "a[<2>]"}},
        {"a,{comma}", {"a[<1><2>]"}},
        {"a,{semicolon}", {"a[<1;a>]"}},
        {"{name},{unset}", {"a[<null>]"}},
        {"setVar,x,5;a,{x}", {"a[<5>]"}},
        {" a,{comma}", {"DEFAULT[< a,1,2>]"}},
        {"A", {"DEFAULT[<A>]"}},
    };
    GameFixture game;
    game.state.set("comma", "1,2");
    game.state.set("semicolon", "1;a");
    game.state.set("name", "a");
    Texts calls;
    platform::Connections handlers;
    for (const std::string name : {"a", "DEFAULT"}) {
        // The range from 0 to ANY keeps the argument count check out of these cases. `name` is
        // captured by copy because the loop variable is gone when the handler runs.
        handlers +=
            game.actions.registerAction(name, {0, ActionManager::Arity::ANY}, [&, name](const Texts& given) {
                // Joining no arguments and joining one empty argument both give an empty text, so
                // the first needs its own form to tell `a` from `a,`.
                calls.push_back(given.empty() ? name + "[]"
                                              : fmt::format("{}[<{}>]", name, fmt::join(given, "><")));
            });
    }
    for (const auto& [action, expected] : cases) {
        calls.clear();
        game.actions.doAction(action);
        EXPECT_EQ(calls, expected) << action;
    }
}

// Commands before the faulty one keep their effect and those after it do not run: `a` is set, `b`
// and `c` stay unset and read as "null".
TEST(ActionManager, AWrongArgumentCountEndsTheWholeString) {
    GameFixture game;
    game.record({"setVar"});
    // One argument too few in the middle of a string, one too many, and an argument for a command
    // that accepts none.
    for (const char* action : {"setVar,a,1;setVar,b;setVar,c,1", "setVar,b,x,y", "restoreMode,x"}) {
        EXPECT_THROW(game.actions.doAction(action), common::Error) << action;
    }
    EXPECT_THAT(game.recorded, ElementsAre("setVar,a,1"));
    EXPECT_EQ(game.services.utility.replaceText("{a} {b} {c}"), "1 null null");
}

// In the first `go`, the first handler writes 1 and removes itself and the second, which then no
// longer runs although its turn was still to come; the third writes 3. The handler added meanwhile
// waits for the next command, so the second `go` writes 3 and L, which makes "133L".
TEST(ActionManager, HandlersComeAndGoWhileTheirActionRuns) {
    GameFixture game;
    game.record({"DEFAULT"});
    std::string order;
    // Declared ahead of the handlers because the first one reaches `first`, `second` and `late` by
    // reference while it runs.
    platform::Connection first, second, third, late;
    first = game.actions.registerAction("go", [&] {
        order += '1';
        ActionManager::unregister(first);
        ActionManager::unregister(second);
        late = game.actions.registerAction("go", [&] { order += 'L'; });
    });
    second = game.actions.registerAction("go", [&] { order += '2'; });
    third = game.actions.registerAction("go", [&] { order += '3'; });
    game.actions.doAction("go;go");
    EXPECT_EQ(order, "133L");

    third.cancel();
    late.cancel();
    game.actions.doAction("go");
    EXPECT_THAT(game.recorded, IsEmpty()) << "a name stays known without its handlers";

    // Emptying the registry from inside a handler must be survivable, and the rest of the string
    // then has no effect.
    first = game.actions.registerAction("go", [&] { game.actions.clear(); });
    game.actions.doAction("go;setVar,x,1");
    EXPECT_FALSE(game.state.get("x").isSet());
}

// The handler calls its own action again without end, so the manager has to stop the nesting with
// an error before the stack runs out.
TEST(ActionManager, AnActionThatLeadsBackToItselfIsAnErrorAndNoCrash) {
    GameFixture game;
    const auto loop = game.actions.registerAction("loop", [&] { game.actions.doAction("loop"); });
    EXPECT_THROW(game.actions.doAction("loop"), common::Error);
    // The failed nesting must leave nothing behind that blocks the next ordinary string.
    game.actions.doAction("setVar,x,1");
    EXPECT_TRUE(game.state.get("x").equalsText("1"));
}

TEST(ActionManager, SendsItsReportAndShowsTheAnswer) {
    // Comes before the game because its address is part of the game's settings.
    test::TestServer server;
    GameFixture game(test::configurationOf(), "<scenes/>",
                     {.deployment = {{"documentationServer", server.url()}}});
    game.record({"showMenu"});
    // The server has no answer for the path yet, so this request fails; no menu may show. The
    // second request, made once the answer exists, also proves that a failure does not block later
    // ones.
    game.actions.generateReport();
    game.app.settle();
    EXPECT_THAT(game.recorded, IsEmpty()) << "a request that fails changes nothing";

    // The body of the answer is taken as the address of the report and lands in a variable for the
    // menu to use.
    server.on("/tools/documentor.php", {"https://example.org/report"});
    game.actions.generateReport();
    game.app.settle();
    EXPECT_THAT(game.recorded, ElementsAre("showMenu,actionManagerDocumentation"));
    EXPECT_EQ(game.state.get("actionManagerDocumentationUrl").toText(), "https://example.org/report");

    // The request body is a JSON object with one member per action name, plus `_log`, which holds
    // markup.
    const auto report = platform::parseJson(server.requests().back().body).value();
    EXPECT_EQ(report.member("setVar").member("arguments").toText(), R"(["name:String","value:String"])");
    const std::string log = report.member("_log").toText();
    // The expected start stops before the line number, so that moving code in GameState.cpp does
    // not break the test.
    EXPECT_THAT(log, testing::StartsWith("<h3>ActionManager Log:</h3><pre>\n\n\n"
                                         "------------ ActionManager Function Registrations ------------\n"
                                         "setVar:\n\tgame/core/GameState.cpp on line "));
    EXPECT_THAT(log, testing::EndsWith("\n\n" + std::string(62, '-') + "\n\n\n</pre>"));
}

// Plus and minus bind tighter than times and divide, and equal operators group from the right. So
// 2+3*4 is (2+3)*4 = 20, 10-2-3 is 10-(2-3) = 11 and 8/4/2 is 8/(4/2) = 4. Changing this to the
// usual precedence would shift layouts written for it.
TEST(Utility, EvaluatesInTheOrderThatMarkupReliesOn) {
    // With a game width of 600, `{nativeGameWidth}/2-50` is 600/(2-50) = -12.5. Parentheses are
    // not understood, and 1e-7 is cut at its minus sign, so both give NaN, as does an unset
    // variable.
    const std::pair<const char*, double> cases[] = {
        {"2+3*4", 20},
        {"10-2-3", 11},
        {"8/4/2", 4},
        {"2*3-1", 4},
        {"-5", -5},
        {"2*-3", -6},
        {"0x10+1", 17},
        {"", 0},
        {"1/0", INFINITY},
        {"0/0", NAN},
        {"( 2 + 3 )", NAN},
        {"1e-7", NAN},
        {"{nativeGameWidth}/2-50", -12.5},
        {"{unset}+1", NAN},
    };
    GameFixture game;
    for (const auto& [text, value] : cases) {
        // NaN equals nothing, itself included, so a plain comparison would fail on the rows that
        // expect it.
        EXPECT_THAT(game.services.utility.calculateValue(text), testing::NanSensitiveDoubleEq(value)) << text;
    }
    // A sum of 100,000 terms would overflow the stack if each term cost a deeply nested call.
    std::string longSum = "0";
    for (int term = 0; term < 100'000; ++term) {
        longSum += "+1";
    }
    EXPECT_EQ(Utility::resolveMathString(longSum), 100'000);
}

// Values are searched for variables again: `{label}` becomes "{score} of {score}" and then "120 of
// 120". A brace without its partner stays as text.
TEST(Utility, SubstitutesThroughOtherVariablesAndEndsOnACircle) {
    GameFixture game;
    game.state.score = 120;
    game.state.set("label", "{score} of {score}");
    game.state.set("circle", "x{circle}");
    EXPECT_EQ(game.services.utility.replaceText("Score: {label}{"), "Score: 120 of 120{");
    // Each pass adds one x and brings the variable back, so replacement has to give up at some
    // point. Only the start is checked, which leaves the number of passes open.
    EXPECT_THAT(game.services.utility.replaceText("{circle}"), testing::StartsWith("xxx"));
}

// Cells measure 3 by 3. In a solid 10 by 10 picture the columns at 0, 3 and 6 fit, which leaves
// out the tenth pixel; the row at 0 is skipped, so rows 3 and 6 give a height of 6.
TEST(Utility, TheHitAreaCoversWholeSolidCellsBelowTheTopRow) {
    EXPECT_EQ(Utility::CreateHitArea(*platform::Bitmap::create(10, 10, {0xFF0000}))->localBounds(),
              (platform::Rect{0, 3, 9, 6}));

    const auto picture = platform::Bitmap::create(12, 12);
    // One pixel in the last corner of the cell at (6, 6) is enough at alpha 128, while the next
    // fill covers a whole cell at alpha 127 and counts for nothing. The threshold lies between the
    // two.
    picture->fillRect({8, 8, 1, 1}, {0xFFFFFF, 128 / 255.0});
    picture->fillRect({0, 3, 3, 3}, {0xFFFFFF, 127 / 255.0});
    EXPECT_EQ(Utility::CreateHitArea(*picture)->localBounds(), (platform::Rect{6, 6, 3, 3}));
}

/// Writes down its commands, and answers what it was made with.
struct Adapter : ExternalAPIBase {
    Adapter(Texts& heard, std::string path) : heard(heard), path(std::move(path)) {}

    void doAction(const std::string& name, const std::string& argument, const Texts& rest) override {
        heard.push_back(fmt::format("{} {}({})[{}]", path, name, argument, fmt::join(rest, " ")));
    }
    std::string resolveUpdatePath(const std::string&) override { return path; }

    // Shared by the adapters of a test, so that the list also shows the order in which they were
    // told.
    Texts& heard;
    std::string path;
};

TEST(ExternalAPIManager, TellsEveryAdapterAndTakesTheFirstAnswer) {
    GameFixture game;
    ExternalAPIManager& manager = game.services.externalAPI;
    EXPECT_EQ(manager.resolveUpdatePath("a/b"), "a/b");

    Texts heard;
    // "-1" counts as no answer, so the manager goes on to the next adapter. That is why "two" wins
    // below, and why adding "three" later changes nothing.
    manager.addAPI(std::make_shared<Adapter>(heard, "-1"));
    manager.addAPI(std::make_shared<Adapter>(heard, "two"));
    // Both spellings of the command work. The first text after it is the name, the second the
    // argument, the others the rest; a missing argument arrives as "undefined".
    game.actions.doAction("externalAPICall,bare;ExternalAPICall,full,x,y,z");
    EXPECT_THAT(heard, ElementsAre("-1 bare(undefined)[]", "two bare(undefined)[]", "-1 full(x)[y z]",
                                   "two full(x)[y z]"));
    game.state.saveProgress();
    EXPECT_EQ(heard.back(), R"(two saveGame(<saveGame highestSceneReached="0"/>)[])");

    manager.addAPI(std::make_shared<Adapter>(heard, "three"));
    EXPECT_EQ(manager.resolveUpdatePath("a/b"), "two");
    // `Adapter` overrides neither this nor `random`, so the defaults apply: the text unchanged,
    // and a number from 0 up to but not including 1.
    EXPECT_EQ(manager.translateText("Play"), "Play");
    EXPECT_THAT(manager.random(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
}

/// Runs each action string it is given through the game's registry.
struct ActionRunner : ActionInterface {
    explicit ActionRunner(ActionManager& actions) : actions(actions) {}
    void performAction(const std::string& action) override { actions.doAction(action); }
    ActionManager& actions;
};

/// Hands the argument of its command "inGame" to the game, through the manager's controller when it has one.
struct InGameAdapter : ExternalAPIBase {
    explicit InGameAdapter(ExternalAPIManager& manager) : manager(manager) {}
    void doAction(const std::string& name, const std::string& argument, const Texts&) override {
        // The pointer is null until somebody sets a controller, and the command is then dropped.
        if (name == "inGame" && manager.inGameActionController != nullptr) {
            manager.inGameActionController->performAction(argument);
        }
    }
    ExternalAPIManager& manager;
};

TEST(ExternalAPIManager, AnAdapterRunsActionsInTheGameThroughTheControllerOnly) {
    GameFixture game;
    ExternalAPIManager& manager = game.services.externalAPI;
    manager.addAPI(std::make_shared<InGameAdapter>(manager));
    manager.doAction("inGame", "setVar,reached,early");
    EXPECT_FALSE(game.state.get("reached").isSet()) << "the game sets no controller";

    ActionRunner runner(game.actions);
    manager.inGameActionController = &runner;
    manager.doAction("inGame", "setVar,reached,true");
    EXPECT_TRUE(game.state.get("reached").isTrue());
}

TEST(ExternalAPIManager, CallsThePageWithAtMostThreeArguments) {
    // Without the page extension the call has to pass without an error.
    GameFixture().actions.doAction("externalInterfaceCall,noPageHere");

    GameFixture game(test::configurationOf(), "<scenes/>",
                     {.extensions = {{ExternalAPIManager::PAGE_EXTENSION, ""}}});
    // The call with four arguments is dropped whole, not shortened: `h` is missing from the
    // expected calls.
    game.actions.doAction(
        "externalInterfaceCall,f;ExternalInterfaceCall,g,1,2,3;externalInterfaceCall,h,1,2,3,4");
    EXPECT_THAT(game.app.callsOf(ExternalAPIManager::PAGE_EXTENSION),
                ElementsAre("f()", R"(g("1","2","3"))"));
}

// The stat sent before `startSession` is lost, not kept for later: "early" is missing from the
// expected calls. In the options, `gameid` and `guid` win over `gameNumber` and `id`, as the
// second row shows with 7 and "g".
TEST(StatsManager, RecordsOnlyOnceTheSessionHasStarted) {
    const struct {
        const char *option, *key, *view;
    } cases[] = {
        {R"(<swfTracking gameNumber="12" id="ab" apiKey="document"/>)", "k", R"(view(12,"ab","k",)"},
        {R"(<swfTracking gameid="7" guid="g" gameNumber="12" id="ab"/>)", "k", R"(view(7,"g","k",)"},
        {R"(<swfTracking gameNumber="12" id="ab" apiKey="document"/>)", nullptr,
         R"(view(12,"ab","000000000000000000000000000000",)"},
    };
    for (const auto& [option, key, view] : cases) {
        test::AppSetup setup{.extensions = {{StatsManager::EXTENSION, ""}}};
        // A null key leaves the setting out altogether, which is a different case from an empty
        // one.
        if (key != nullptr) {
            setup.deployment[StatsManager::KEY_SETTING] = key;
        }
        GameFixture game(test::configurationOf("", option), "<scenes/>", setup);
        game.actions.doAction("recordStat,early");
        game.services.stats.startSession();
        game.services.stats.startGame();
        game.actions.doAction("recordStat,one;recordStat,two,group");
        // The opened link has its variables filled in, but the metric records the address as
        // written. It has no name of its own, hence "undefined", with the address in the place of
        // the group.
        game.services.externalAPI.openURL("https://example.org/{gameName}");

        EXPECT_THAT(game.app.windows().takeOpenedLinks(), ElementsAre("https://example.org/test"));
        EXPECT_THAT(game.app.callsOf(StatsManager::EXTENSION),
                    ElementsAre(HasSubstr(view), "play()", R"(customMetric("one","default"))",
                                R"(customMetric("two","group"))",
                                R"(customMetric("undefined","https://example.org/{gameName}"))"));
    }
}

/// Gives up its claim as it takes a click, like a button.
struct Target : EmulatedMouseClickInterface {
    Target(MouseEmulator& mouse, Texts& clicks) : mouse(mouse), clicks(clicks) {}

    bool registerClick(double x, double y) override {
        // Giving up the claim here is what makes one target take one click.
        mouse.activeButton = nullptr;
        clicks.push_back(fmt::format("{} {}", x, y));
        return true;
    }

    MouseEmulator& mouse;
    Texts& clicks;
};

TEST(MouseEmulator, StepsByTheStagesKeysAndClicksItsTarget) {
    GameFixture game;
    const auto mouse = game.app.stage().add<MouseEmulator>(game.services);
    const auto press = [&](std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            game.app.stage().input().pressKey(key);
        }
        return mouse->mousePoint();
    };
    EXPECT_EQ(press({Key::Left, Key::Up, Key::Enter, Key::Right, Key::Down, Key::Down}),
              (platform::Point{25, 50}));

    // A step to the right would pass the width of 600 and a step down the height of 1024, so both
    // keys are ignored. With a step of 10 the cursor may stand exactly on 600.
    game.actions.doAction("setCursorPosition,590,1020");
    EXPECT_EQ(press({Key::Right, Key::Down}), (platform::Point{590, 1020}))
        << "a step past an edge is not taken";
    game.actions.doAction("setVar,mouseEmulatedMoveAmount,10");
    EXPECT_EQ(press({Key::Right, Key::Up}), (platform::Point{600, 1010}));
    // The command sets the position without checking it against the edges. Enter then moves each
    // outlying coordinate one step of 10 back inside: -5 to 5 and 1030 to 1020.
    game.actions.doAction("setCursorPosition,-5,1030");
    EXPECT_EQ(press({Key::Space}), (platform::Point{-5, 1030})) << "only the arrows and Enter move it";
    EXPECT_EQ(press({Key::Enter}), (platform::Point{5, 1020}));
    game.actions.doAction("setCursorPosition,600,1010");

    Texts clicks;
    mouse->activeButton = std::make_shared<Target>(*mouse, clicks);
    // Space does not click, the first Enter does, and the second finds no target any more, so one
    // click is recorded.
    press({Key::Space, Key::Enter, Key::Enter});
    EXPECT_THAT(clicks, ElementsAre("600 1010"));
}

} // namespace
} // namespace game
