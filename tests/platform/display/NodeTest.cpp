/*
 * Builds small trees on the fixture's stage and checks order, events, measuring, clips and how the
 * stage fits its window. Where events matter, note records a word in heard when a signal fires, so
 * one comparison covers which signals came and in what order. Time passes only as the tests hand
 * it to advanceFrame.
 */
#include "common/Error.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/StageFixture.h"

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;
using NodeTest = StageFixture;

TEST_F(NodeTest, KeepsChildrenInOrderAndInOnePlace) {
    const auto first = stage->add<Container>();
    const auto second = stage->add<Container>();
    const auto third = stage->add<Shape>();
    third->setName("third");

    // Adding a child that is already there moves it: first goes to the end, third to the front.
    stage->addChild(first);
    stage->addChildAt(third, 0);
    EXPECT_THAT(std::vector(stage->children().begin(), stage->children().end()),
                ElementsAre(third, second, first));

    // A node has one parent at a time, so this takes third off the stage's own list; contains
    // still finds it deeper down.
    first->addChild(stage->childByName("third"));
    EXPECT_EQ(stage->numChildren(), 2U);
    EXPECT_EQ(third->parent(), first.get());
    EXPECT_TRUE(stage->contains(*third));

    // A node can't hold itself or one of its ancestors, as the tree would become a circle.
    EXPECT_THROW(first->addChild(stage), common::Error);
    EXPECT_THROW(first->addChild(first), common::Error);
    EXPECT_THROW(first->addChild(nullptr), common::Error);
    EXPECT_THROW(first->childAt(1), common::Error);
}

TEST_F(NodeTest, TellsAWholeSubtreeThatItJoinsAndLeavesTheStage) {
    struct Screen : Container {
        std::shared_ptr<Shape> part = add<Shape>();
    };
    const auto screen = std::make_shared<Screen>();
    note(screen->addedToStage, "screen in");
    note(screen->part->addedToStage, "part in");
    note(screen->part->removedFromStage, "part out");

    stage->addChild(screen);
    EXPECT_EQ(screen->part->stage(), stage.get());
    stage->add<Shape>();
    // The screen is already on the stage, so this changes only the order and sends no event.
    stage->addChild(screen);
    screen->removeFromParent();

    EXPECT_THAT(heard, ElementsAre("screen in", "part in", "part out"));
    EXPECT_EQ(screen->part->stage(), nullptr);
}

TEST_F(NodeTest, SurvivesListenersThatTakeTheTreeApart) {
    auto screen = std::make_shared<Container>();
    note(screen->add<Shape>()->addedToStage, "part in");
    // The screen hears first and empties the stage, so the part must not be told of a stage it has
    // already left.
    connections += screen->addedToStage.connect([&] { stage->removeChildren(); });
    stage->addChild(std::move(screen));
    EXPECT_TRUE(heard.empty());

    const auto survivor = stage->add<Container>()->add<Shape>();
    stage.reset();
    EXPECT_EQ(survivor->stage(), nullptr);
    EXPECT_EQ(survivor->parent(), nullptr);
    survivor->setX(1);
}

TEST_F(NodeTest, MeasuresThroughEveryTransform) {
    const auto outer = stage->add<Container>();
    outer->setPosition(100, 50);
    outer->setScale(2);
    const auto picture = outer->add<Picture>(Bitmap::create(30, 10, RED, 2));
    picture->setPosition(5, 5);
    picture->setRotation(90);
    picture->setVisible(false);

    // Turned by 90 degrees, the 30 by 10 picture spans -5 to 5 across and 5 to 35 down. The outer
    // node doubles that and adds 100 and 50: 90 to 110 and 60 to 120.
    EXPECT_EQ(picture->bounds(), (Rect{-5, 5, 10, 30}));
    EXPECT_EQ(picture->globalBounds(), (Rect{90, 60, 20, 60}));
    EXPECT_EQ(picture->boundsIn(*addBox(*stage, {10, 10, 1, 1})), (Rect{80, 50, 20, 60}));
    EXPECT_EQ(picture->localToGlobal({30, 0}), (Point{110, 120}));
    EXPECT_EQ(picture->globalToLocal({110, 120}), (Point{30, 0}));

    // At scale 2 the content was 20 wide, so 40 needs scale 4. The empty container below has no
    // width to scale and keeps its matrix.
    outer->setWidth(40);
    EXPECT_EQ(outer->scaleX(), 4);
    const auto empty = stage->add<Container>();
    empty->setWidth(40);
    empty->setX(NAN);
    EXPECT_EQ(empty->matrix(), Matrix{});
}

class ClipTest : public StageFixture {
protected:
    ClipTest() {
        for (const auto& [color, label] : {std::pair(RED, "start"), {GREEN, ""}, {BLUE, "end"}}) {
            clip->addFrame(std::make_shared<Picture>(Bitmap::create(9, 9, color)), label);
        }
        note(clip->lastFrameReached, "last");
    }

    // Made after the base has its stage and before the constructor's body runs, which adds the
    // frames.
    std::shared_ptr<Clip> clip = stage->add<Clip>();
};

TEST_F(ClipTest, ShowsOneFrameAtATimeWhileItPlaysOnAStage) {
    for (const Color color : {RED, GREEN, BLUE, RED}) {
        EXPECT_EQ(stage->colorAt(1, 1), color);
        stage->advanceFrame(0);
    }
    // The fourth advance went on to green, whose label is empty, so the label before it still
    // counts.
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_THAT(heard, ElementsAre("last"));

    clip->gotoAndStop(*clip->frameLabelled("end"));
    EXPECT_EQ(stage->colorAt(1, 1), BLUE);
    EXPECT_FALSE(stage->animating());
    clip->play();
    clip->removeFromParent();
    EXPECT_FALSE(stage->animating());
}

TEST_F(ClipTest, FollowsTheClockAtItsOwnRateAndMayBeDestroyedByItsEnd) {
    clip->setFrameRate(10);
    clip->setLooping(false);
    // At 10 frames a second a frame lasts 100 ms, counted from the first time given: 1090 is too
    // early for the next one, 1110 is not.
    for (const auto& [time, frame] : {std::pair(1000, 0U), {1090, 0U}, {1110, 1U}}) {
        stage->advanceFrame(time);
        EXPECT_EQ(clip->currentFrame(), frame);
    }
    // The fixture's pointer is cleared first, so the test holds no reference that would keep the
    // clip alive while it sends this signal.
    connections += clip->lastFrameReached.connect([&] { std::exchange(clip, nullptr)->removeFromParent(); });
    stage->advanceFrame(1900);
    EXPECT_THAT(heard, ElementsAre("last"));
}

using StageTest = StageFixture;

TEST_F(StageTest, FitsItselfToTheWindowByScaleModeAndAlignment) {
    struct Case {
        ScaleMode mode;
        StageAlign align;
        Matrix view;
        int width;
    };
    stage->setViewport(800, 400, 2);
    note(stage->resized, "resized");
    // The stage is 200 by 200. ShowAll takes the smaller factor, 2, and has 400 pixels left to
    // align; NoBorder takes 4 and cuts 400 from the height. NoScale keeps the density, 2, and
    // widens the stage to 400 instead, the one case here that sends resized.
    for (const Case& each : {
             Case{ScaleMode::ShowAll, StageAlign::Center, {2, 0, 0, 2, 200, 0}, 200},
             Case{ScaleMode::ShowAll, StageAlign::Right, {2, 0, 0, 2, 400, 0}, 200},
             Case{ScaleMode::NoBorder, StageAlign::Bottom, {4, 0, 0, 4, 0, -400}, 200},
             Case{ScaleMode::ExactFit, StageAlign::Center, {4, 0, 0, 2, 0, 0}, 200},
             Case{ScaleMode::NoScale, StageAlign::TopLeft, {2, 0, 0, 2, 0, 0}, 400},
         }) {
        stage->setScaleMode(each.mode);
        stage->setAlign(each.align);
        EXPECT_EQ(stage->viewMatrix(), each.view);
        EXPECT_EQ(stage->stageWidth(), each.width);
    }
    EXPECT_THAT(heard, ElementsAre("resized"));
}

TEST_F(StageTest, KeepsTheBordersBlack) {
    stage->setViewport(400, 200);
    stage->setColor(BLUE.rgb);
    // The window leaves 100 on each side of the stage. The box reaches into the left border and
    // must be cut off there.
    addBox(*stage, {-100, 0, 150, 200}, RED);
    EXPECT_EQ(stage->colorAt(-1, 10), BLACK);
    EXPECT_EQ(stage->colorAt(0, 10), RED);
    EXPECT_EQ(stage->colorAt(199, 10), BLUE);
}

} // namespace
} // namespace platform
