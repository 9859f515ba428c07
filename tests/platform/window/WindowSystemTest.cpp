/*
 * Checks the window system without a screen: which windows it presents again, how it fits a window
 * to the screen and which signals it sends on closing. The stage fixture lends only its helpers
 * for adding boxes and recording signals, since each test builds windows with stages of their own.
 */
#include "common/Error.h"
#include "platform/display/StageFixture.h"
#include "platform/window/HeadlessWindowSystem.h"

namespace platform {
namespace {

using namespace test;
using WindowSystemTest = StageFixture;

TEST_F(WindowSystemTest, PresentsOnlyTheWindowsThatChanged) {
    HeadlessWindowSystem windows;
    auto console = windows.openUtilityWindow({.width = 100, .height = 100});
    windows.present();
    addBox(console->stage(), {0, 0, 5, 5});
    windows.present();
    windows.present();
    // The first present shows both windows, the second only the console, which gained a box, and
    // the third neither.
    EXPECT_EQ(windows.mainWindow().presentCount(), 1);
    EXPECT_EQ(console->presentCount(), 2);

    console.reset();
    EXPECT_EQ(windows.windows().size(), 1U);
    // This device can be opened but refuses every write as if the disk were full.
    EXPECT_THROW(windows.writePng("/dev/full"), common::Error);
}

TEST_F(WindowSystemTest, NoticesWhatComesUnderARestingPointer) {
    HeadlessWindowSystem windows;
    windows.stage().input().movePointer({2, 2});
    note(addBox(windows.stage(), {0, 0, 5, 5})->pointerOver, "over");
    windows.present();
    EXPECT_THAT(heard, testing::ElementsAre("over"));
}

TEST_F(WindowSystemTest, NeverOpensLargerThanTheScreen) {
    const HeadlessWindowSystem windows({.width = 600, .height = 1024}, {1366, 768});
    // The height of 1024 is reduced to 768, a factor of 0.75 that the width follows. The stage
    // keeps its own 1024 units.
    EXPECT_EQ(windows.mainWindow().size(), (Size{450, 768}));
    EXPECT_EQ(windows.stage().stageHeight(), 1024);
}

TEST_F(WindowSystemTest, ClosingEndsEditingAndDeactivatesFirst) {
    HeadlessWindowSystem windows;
    const auto field = windows.stage().add<Container>();
    windows.stage().input().setFocus(field);
    note(field->focusLost, "focus lost");
    note(windows.activated, "activated");
    note(windows.deactivated, "deactivated");
    note(windows.closeRequested, "close");
    windows.setActive(true);
    windows.requestClose();
    // No "activated" is heard, so the window already counted as active before setActive(true).
    EXPECT_THAT(heard, testing::ElementsAre("focus lost", "deactivated", "close"));
}

} // namespace
} // namespace platform
