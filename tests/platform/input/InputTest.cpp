/*
 * Sends taps, keys, wheel turns and touches through the stage's input router and checks which node
 * receives them. The tests share a button box inside a screen box on the stage. Events rise from
 * their target through its parents, so a listener on the stage also hears what happens further
 * down.
 */
#include "common/Error.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/StageFixture.h"
#include "platform/input/TouchTracker.h"
#include "platform/loop/Scope.h"

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;

class InputTest : public StageFixture {
protected:
    InputTest() {
        connections += stage->pinched.connect([this](PinchEvent& event) { zoom *= event.scaleX; });
        connections += stage->panned.connect([this](PanEvent& event) { shift += event.offsetX; });
    }

    Node* targetAt(Point point) {
        Node* target = nullptr;
        // The handle ends this listener on return, so it may write to the local `target`. A null
        // result means that no click reached the stage.
        const Connection listening =
            stage->clicked.connect([&](PointerEvent& event) { target = event.target; });
        input.tap(point);
        return target;
    }

    std::shared_ptr<Container> screen = addBox(*stage, {0, 0, 150, 150});
    // Transparent, yet still a target: the drawn area counts, not whether it can be seen.
    std::shared_ptr<Container> button = addBox(*screen, {10, 10, 50, 50}, TRANSPARENT);
    double zoom = 1;
    double shift = 0;
};

TEST_F(InputTest, FindsTheTopmostTarget) {
    EXPECT_EQ(targetAt({20, 20}), button.get());
    EXPECT_EQ(targetAt({60, 20}), screen.get());
    EXPECT_EQ(targetAt({180, 20}), stage.get());

    const auto cover = stage->add<Container>();
    cover->add<Picture>(Bitmap::create(30, 30));
    cover->add<Shape>()->graphics().fill(Path::circle({100, 100}, 20), RED);
    cover->setAlpha(0);
    EXPECT_EQ(targetAt({20, 20}), cover.get());
    EXPECT_EQ(targetAt({100, 100}), cover.get());
    // (83, 83) lies in the circle's bounding box but about 24 from its centre, beyond the radius
    // of 20, so the exact outline decides.
    EXPECT_EQ(targetAt({83, 83}), screen.get());
    cover->setMouseEnabled(false);
    EXPECT_EQ(targetAt({20, 20}), button.get());

    screen->setMouseChildren(false);
    EXPECT_EQ(targetAt({20, 20}), screen.get());
    screen->setMouseChildren(true);
    // The mask works in the button's own coordinates: (12, 12) is (2, 2) there, inside the 5 by 5,
    // while (20, 20) is (10, 10) and falls through to the screen.
    button->setMask(std::make_shared<Picture>(Bitmap::create(5, 5)));
    EXPECT_EQ(targetAt({12, 12}), button.get());
    EXPECT_EQ(targetAt({20, 20}), screen.get());
    button->setVisible(false);
    EXPECT_EQ(targetAt({12, 12}), screen.get());
}

TEST_F(InputTest, ClicksOnlyWhatWasBothPressedAndReleased) {
    note(button->pointerOver, "over");
    note(button->pointerOut, "out");
    note(button->pointerDown, "down");
    note(button->pointerUp, "up");
    note(stage->clicked, "click");
    screen->setHandCursor(true);

    input.tap({20, 20});
    EXPECT_EQ(input.cursor(), Cursor::Hand);
    EXPECT_EQ(button->pointerPosition(), (Point{10, 10}));
    input.pressPointer({20, 20});
    // Released outside the button, which hears `out` instead of `up`, and no click follows. The
    // second press gave no new `over` because the pointer had stayed on the button.
    input.releasePointer({180, 20});
    EXPECT_EQ(input.cursor(), Cursor::Arrow);
    EXPECT_THAT(heard, ElementsAre("over", "down", "up", "click", "down", "out"));
}

TEST_F(InputTest, BubblesUntilStoppedEvenIfTheTargetIsDestroyedOnTheWay) {
    connections += button->clicked.connect([&](PointerEvent&) {
        // Drops the stage's and the test's hold on both boxes in the middle of the dispatch. The
        // screen's listener must still run and read x 10 from the target.
        stage->removeChildren();
        button.reset();
        screen.reset();
    });
    connections += screen->clicked.connect([&](PointerEvent& event) {
        heard.push_back(fmt::format("screen, from {}", event.target->x()));
        event.stopPropagation();
    });
    note(stage->clicked, "stage");
    input.tap({20, 20});
    EXPECT_THAT(heard, ElementsAre("screen, from 10"));
}

TEST_F(InputTest, RunsListenersInTheNearestScope) {
    const auto scope = std::make_shared<Scope>();
    screen->setScope(scope);
    note(scope->uncaughtError, "error");
    note(stage->clicked, "stage");
    connections += button->clicked.connect([](PointerEvent&) { throw common::Error("broken"); });

    input.tap({20, 20});
    // The first tap gave `error` and still went on to the stage. Once the scope has stopped, the
    // button's listener is skipped and only `stage` is added.
    scope->stop();
    input.tap({20, 20});
    EXPECT_THAT(heard, ElementsAre("error", "stage", "stage"));
}

TEST_F(InputTest, SendsKeysByNameFromTheFocusUp) {
    connections += stage->keyDown.connect([&](KeyEvent& event) {
        heard.push_back(fmt::format("{} {}", event.keyCode(), event.target == button.get()));
        event.defaultPrevented = event.key == Key::Back;
    });
    EXPECT_TRUE(input.pressKey(keyNamed("n")));
    input.setFocus(button);
    EXPECT_TRUE(input.pressKey(keyNamed("Left")));
    // Taking the screen off the stage also ends the focus of the button inside it, although the
    // test still owns both.
    screen->removeFromParent();
    EXPECT_FALSE(input.pressKey(keyNamed("back")));
    EXPECT_THAT(heard, ElementsAre("78 false", "37 true", "16777238 false"));
    EXPECT_EQ(keyNamed("sideways"), Key::Unknown);
}

TEST_F(InputTest, TheWheelPinchesWhatIsUnderThePointer) {
    note(button->pinched, "pinched");
    input.movePointer({20, 20});
    input.turnWheel({0, 2});
    input.movePointer({100, 100});
    input.turnWheel({0, -1});
    // Both turns reach the stage, and their factors multiply, as with 1.1 per step: 1.21 for two
    // up, divided by 1.1 for one down.
    EXPECT_DOUBLE_EQ(zoom, 1.1);
    EXPECT_THAT(heard, ElementsAre("pinched"));
}

TEST_F(InputTest, OneFingerTapsAndTwoPinchAndPanWithoutAClick) {
    note(button->clicked, "click");
    TouchTracker touches(input);
    touches.touch(1, {20, 20});
    touches.touch(2, {30, 20});
    touches.move(2, {40, 20});
    touches.lift(2, {40, 20});
    touches.lift(1, {20, 20});
    // The fingers go from 10 to 20 apart, hence 2, and their middle moves from x 25 to 30, hence
    // 5.
    EXPECT_EQ(zoom, 2);
    EXPECT_EQ(shift, 5);
    EXPECT_TRUE(heard.empty());

    touches.touch(3, {20, 20});
    touches.lift(3, {22, 20});
    EXPECT_THAT(heard, ElementsAre("click"));
}

} // namespace
} // namespace platform
