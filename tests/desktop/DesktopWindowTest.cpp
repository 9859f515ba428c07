/*
 * Opens real desktop windows and lets `xdotool`, a separate program, move the mouse, type and
 * shift the focus. What the stage reports is collected as text in `heard`. Because the input
 * arrives through the window system in its own time, each step sends a command, turns the window
 * loop until enough has been heard, and only then compares the contents.
 */
#include "desktop/Patience.h"
#include "platform/display/StageFixture.h"
#include "platform/text/TextField.h"
#include "platform/window/WindowSystem.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;

/// A real window, too high for the screen, which shows its stage at half size. `xdotool` plays the user.
class DesktopWindowTest : public StageFixture {
protected:
    // The commands follow the search on the same line, so `%1` in them is the window it found. A
    // failure here ends only this helper, not the test that called it.
    void user(const std::string& commands) {
        ASSERT_EQ(
            std::system(fmt::format("LC_ALL=C.UTF-8 xdotool search --name '^Main$' {}", commands).c_str()),
            0);
    }

    // Asks `done` before the first turn, so a condition that already holds costs no turn. Gives up
    // after the 30 seconds of `repeatUntil`.
    bool runUntil(const std::function<bool()>& done) {
        const auto turn = [this] {
            windows->present();
            windows->waitForEvents(5);
        };
        return repeatUntil(turn, done);
    }

    // Counts from the start of the test, since `heard` is not emptied. Surplus entries pass here
    // and are caught by the exact comparison that follows.
    bool hear(std::size_t count) {
        return runUntil([&] { return heard.size() >= count; });
    }

    /// Where the window of that title begins and ends across the screen.
    static std::pair<int, int> span(const std::string& title) {
        // The shell format prints one `NAME=value` per line with X ahead of WIDTH, so two bare
        // numbers remain, in that order.
        const auto command = fmt::format(
            "xdotool search --name '^{}$' getwindowgeometry --shell | grep -E '^(X|WIDTH)=' | cut -d= -f2",
            title);
        // `pclose` as the deleter closes the pipe and waits for the command, even if the reading
        // fails.
        std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        int x = -1;
        int width = 0;
        EXPECT_EQ(std::fscanf(output.get(), "%d %d", &x, &width), 2) << title;
        return {x, x + width};
    }

    std::unique_ptr<WindowSystem> windows = openDesktop({.title = "Main", .width = 800, .height = 1520});
    // Refers into `windows`, so it has to be declared after it.
    Stage& shown = windows->stage();
};

TEST_F(DesktopWindowTest, FitsTheScreenAndTurnsTheMouseIntoStageInput) {
    EXPECT_EQ(windows->mainWindow().size(), (Size{400, 760}));
    const auto button = addBox(shown, {200, 200, 100, 100});
    note(button->clicked, "click");
    connections += button->pinched.connect(
        [&](PinchEvent& event) { heard.push_back(fmt::format("pinch {:.1f}", event.scaleX)); });
    connections += button->panned.connect(
        [&](PanEvent& event) { heard.push_back(fmt::format("pan {} {}", event.offsetX, event.offsetY)); });

    // The window shows half size, so 125 stands for 250 on the stage, inside the box. Button 4 is
    // the wheel turned up, and the drag of 100 by 5 becomes a pan of 200 by 10.
    user("mousemove --window %1 125 125 click 1 click 4 mousedown 3 mousemove_relative 100 5 mouseup 3");
    ASSERT_TRUE(hear(3));
    EXPECT_THAT(heard, ElementsAre("click", "pinch 1.1", "pan 200 10"));

    user("windowsize %1 800 380");
    // The new size must have reached the stage before the next click. At 380 high the scale is a
    // quarter and the picture 200 wide, with 300 free on the left: x 360 gives (360 - 300) * 4 =
    // 240, and y 60 gives 240.
    ASSERT_TRUE(runUntil([&] { return shown.frame().pixelWidth() == 800; }));
    user("mousemove --window %1 360 60 click 1");
    ASSERT_TRUE(hear(4));
    EXPECT_EQ(heard.back(), "click");
}

TEST_F(DesktopWindowTest, TypesPastesAndTakesEscapeForBack) {
    const auto field = shown.add<TextField>(fonts);
    field->setType(TextFieldType::Input);
    shown.input().setFocus(field);
    shown.clipboard().setText("ë");
    connections += shown.keyDown.connect([&](KeyEvent& event) {
        if (event.key == Key::Back) {
            heard.push_back(field->text());
        }
    });

    user("windowfocus --sync %1");
    // These keys go to whichever window has the focus, hence the synchronous focus before. The x
    // is typed and deleted, the paste adds ë, and Escape arrives as `Key::Back` when the text is
    // complete.
    ASSERT_EQ(std::system("xdotool key Z o x BackSpace ctrl+v Escape"), 0);
    ASSERT_TRUE(hear(1));
    EXPECT_THAT(heard, ElementsAre("Zoë"));
}

TEST_F(DesktopWindowTest, IsActiveWhileAnyOfItsWindowsHasTheFocus) {
    auto console = windows->openUtilityWindow({.title = "Console", .width = 100, .height = 100});
    note(console->stage().keyDown, "key in console");
    note(windows->activated, "activated");
    note(windows->deactivated, "deactivated");
    note(windows->closeRequested, "close");

    user("windowfocus --sync %1");
    // Passing the focus from one window to the other must add nothing, so the key is the first
    // thing heard.
    ASSERT_EQ(std::system("xdotool search --name '^Console$' windowfocus --sync %1; xdotool key a"), 0);
    ASSERT_TRUE(hear(1));
    // A search at depth 0 finds the root window, so the focus leaves both windows.
    ASSERT_EQ(std::system("xdotool mousemove 1279 0 search --maxdepth 0 --name '' windowfocus %1"), 0);
    ASSERT_TRUE(hear(2));
    user("windowfocus --sync %1");
    ASSERT_TRUE(hear(3));
    // The signal comes out as a request to close, preceded by a deactivation, so the count goes
    // from 3 to 5.
    std::raise(SIGTERM);
    ASSERT_TRUE(hear(5));
    EXPECT_THAT(heard, ElementsAre("key in console", "deactivated", "activated", "deactivated", "close"));
}

TEST_F(DesktopWindowTest, OpensAUtilityWindowBesideTheMainOneWhereBothFit) {
    auto console = windows->openUtilityWindow({.title = "Console", .width = 300, .height = 200});
    windows->present();
    const auto [consoleLeft, consoleRight] = span("Console");
    const auto [mainLeft, mainRight] = span("Main");
    EXPECT_LT(consoleRight, mainLeft);
    // Together they stand in the middle of the screen, which is 1280 wide.
    EXPECT_NEAR(consoleLeft + mainRight, 1280, 4);
}

} // namespace
} // namespace platform
