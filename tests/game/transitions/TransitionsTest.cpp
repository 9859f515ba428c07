#include "game/transitions/TransitionManager.h"
#include "game/transitions/core/TransitionBase.h"
#include "game/transitions/pageTurn/PageTurnTransition.h"
#include "platform/display/Stage.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Bitmap;
using platform::Color;

/// The colours of a picture's quarters.
struct Quarters {
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;

    bool operator==(const Quarters&) const = default;
};

constexpr Quarters OUTGOING{0xFF0000, 0xFF8000, 0xFFFF00, 0xFF0080};
constexpr Quarters INCOMING{0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF80};
constexpr std::uint32_t BEHIND = 0x404040;

/// A stage of 240 x 360 with a manager of that logical size. Frames are 10 ms apart.
class TransitionsTest : public testing::Test {
protected:
    TransitionsTest() {
        app.runtime().scheduler().setFrameRate(100);
        app.stage().setColor(BEHIND);
        completion = manager->addCompleteHandler([this](const platform::InputEvent*) { ++completions; });
    }

    static std::shared_ptr<Bitmap> pictureOf(Quarters colors) {
        auto picture = Bitmap::create(240, 360, Color{colors.topLeft});
        picture->fillRect({120, 0, 120, 180}, Color{colors.topRight});
        picture->fillRect({0, 180, 120, 180}, Color{colors.bottomLeft});
        picture->fillRect({120, 180, 120, 180}, Color{colors.bottomRight});
        return picture;
    }

    void play(const std::string& name) {
        manager->setCurrentTransition(name);
        manager->doTransition(pictureOf(OUTGOING), pictureOf(INCOMING));
    }

    std::uint32_t at(double x, double y) { return app.stage().colorAt(x, y).rgb; }
    Quarters shown() { return {at(65, 95), at(175, 95), at(65, 265), at(175, 265)}; }

    test::TestApp app{{.width = 240, .height = 360}};
    std::shared_ptr<TransitionManager> manager =
        app.stage().add<TransitionManager>(app.runtime(), 0, 0, 240, 360);
    int completions = 0;
    platform::Connection completion;
};

TEST_F(TransitionsTest, EachGoesFromOnePictureToTheOtherInItsTimeAndLeavesNothing) {
    const struct {
        const char* name;
        const char* displayName;
        double duration;
    } cases[] = {
        {"crossFade", "Cross-Fade", 500},
        {"fadeToBlack", "Fade-thru-Black", 500},
        {"slideLeftSplit", "Slide-Left (Split)", 2000},
        {"flipPlane", "3d View Flip (Vertical)", 500},
        {"pageTurn", "3d Page Turn (Horizontal)", 1700},
        {"pageTurnV", "3d Page Turn (Vertical)", 1700},
        {"ripple", "Ripple", 2000},
    };
    manager->setTransitionTime(0.5);
    ASSERT_EQ(manager->transitions().names().size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [name, displayName, duration] = cases[index];
        SCOPED_TRACE(name);
        EXPECT_EQ(manager->transitions().names()[index], name);
        EXPECT_EQ(manager->transitions().find(name)->name(), displayName);

        completions = 0;
        play(name);
        EXPECT_EQ(shown(), OUTGOING);
        app.advance(duration - 1);
        EXPECT_EQ(shown(), INCOMING);
        EXPECT_EQ(completions, 0);
        app.advance(101);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(manager->visible());
        EXPECT_EQ(manager->numChildren(), 0);
    }
}

TEST_F(TransitionsTest, AnUnknownNamePlaysTheCrossFade) {
    manager->doTransition(pictureOf(OUTGOING), pictureOf(INCOMING));
    app.advance(250);
    EXPECT_NEAR(Color{at(60, 90)}.blue(), 255 * 0.0625, 3);
    app.advance(250);
    EXPECT_NEAR(Color{at(60, 90)}.red(), 128, 2);
    EXPECT_NEAR(Color{at(60, 90)}.blue(), 128, 2);
}

TEST_F(TransitionsTest, TheFadeIsBlackInTheMiddle) {
    play("fadeToBlack");
    app.advance(250);
    EXPECT_NEAR(Color{at(60, 90)}.red(), 255 * 0.875, 4);
    app.advance(250);
    EXPECT_EQ(shown(), Quarters{});
}

TEST_F(TransitionsTest, TheHalvesSlideBesideABlackSeam) {
    play("slideLeftSplit");
    app.advance(1000);
    EXPECT_EQ(at(55, 90), OUTGOING.topLeft);
    EXPECT_EQ(at(65, 90), INCOMING.topLeft);
    EXPECT_EQ(at(118, 90), INCOMING.topLeft);
    EXPECT_EQ(at(119, 90), 0x000000);
    EXPECT_EQ(at(120, 90), 0x000000);
    EXPECT_EQ(at(121, 90), OUTGOING.topRight);
    EXPECT_EQ(at(185, 90), INCOMING.topRight);
}

TEST_F(TransitionsTest, TheFlipTurnsInPerspective) {
    play("flipPlane");
    app.advance(400);
    // The top has come towards the eye and fills the width; the bottom has gone back and is narrower.
    EXPECT_EQ(at(2, 100), OUTGOING.topLeft);
    EXPECT_EQ(at(100, 230), OUTGOING.bottomLeft);
    EXPECT_EQ(at(2, 230), BEHIND);
    app.advance(200);
    EXPECT_EQ(at(100, 150), INCOMING.topLeft);
    EXPECT_EQ(at(140, 210), INCOMING.bottomRight);
}

TEST_F(TransitionsTest, APageUncoversTheIncomingPictureAndShowsItsOtherHalfOnItsBack) {
    play("pageTurn");
    app.advance(1100);
    EXPECT_EQ(at(175, 95), INCOMING.topRight);
    EXPECT_EQ(at(100, 95), INCOMING.topLeft);
    EXPECT_EQ(at(3, 95), OUTGOING.topLeft);
    app.advance(700);

    play("pageTurnV");
    app.advance(1100);
    EXPECT_EQ(at(65, 265), INCOMING.bottomLeft);
    EXPECT_EQ(at(65, 150), INCOMING.topLeft);
    EXPECT_EQ(at(65, 3), OUTGOING.topLeft);
}

TEST_F(TransitionsTest, APageCurlsForwardThenBackAndEndsFlat) {
    const struct {
        double degrees;
        std::array<double, 6> rotations;
    } cases[] = {
        {45, {45.000, 11.250, 14.062, 17.578, 21.973, 0}},
        {90, {90.000, 11.400, 12.844, 14.471, 16.304, 0}},
        {140, {139.999, -16.800, -14.784, -13.010, -11.449, 0}},
        {180, {179.999, 0, 0, 0, 0, 0}},
    };
    for (const auto& [degrees, rotations] : cases) {
        const auto book =
            std::make_shared<Page>(Page::Turn::Horizontal, pictureOf(OUTGOING), pictureOf(INCOMING));
        const auto calendar =
            std::make_shared<Page>(Page::Turn::Vertical, pictureOf(OUTGOING), pictureOf(INCOMING));
        book->update(PageTurnTransition::stripAngles(degrees));
        calendar->update(PageTurnTransition::stripAngles(degrees));

        const platform::Node* across = book.get();
        const platform::Node* up = calendar.get();
        for (const double rotation : rotations) {
            EXPECT_NEAR(across->rotationY(), rotation, 0.001) << degrees;
            EXPECT_NEAR(up->rotationX(), -rotation, 0.001) << degrees;
            if (!across->children().empty()) {
                across = across->children()[0].get();
                up = up->children()[0].get();
            }
        }
    }
}

TEST_F(TransitionsTest, TheRippleDisplacesPixelsUntilTheWaterCalms) {
    const auto misplacedPixels = [this] {
        int count = 0;
        for (int y = 0; y < 180; ++y) {
            count += (at(118, y) != OUTGOING.topLeft) + (at(121, y) != OUTGOING.topRight);
        }
        return count;
    };
    manager->setCurrentTransition("ripple");
    manager->setTransitionTime(0.5);
    manager->doTransition(pictureOf(OUTGOING), pictureOf(OUTGOING));
    app.advance(300);
    EXPECT_GT(misplacedPixels(), 30);
    app.advance(1520);
    EXPECT_EQ(misplacedPixels(), 0);
}

TEST_F(TransitionsTest, PicturesAreDrawnAtTheStagesSizeAndShownAtTheLogicalOne) {
    manager->setWidth(120);
    manager->setHeight(90);
    const auto screen = std::make_shared<platform::Container>();
    screen->graphics().fillRect({60, 45, 60, 45}, Color{0xFF0000});

    const auto picture = manager->drawBitmapClean(*screen);
    EXPECT_EQ(picture->opaqueBounds(), (platform::Rect{120, 180, 120, 180}));
    manager->doTransition(picture, picture);
    EXPECT_EQ(manager->bounds(), (platform::Rect{0, 0, 120, 90}));
    EXPECT_EQ(at(90, 70), 0xFF0000);
}

TEST_F(TransitionsTest, ACompleteHandlerMayStartTheNextRunOrDropTheManager) {
    auto again = manager->addCompleteHandler([this](const platform::InputEvent*) { play("ripple"); });
    manager->setTransitionTime(0.1);
    play("ripple");
    app.advance(450);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->numChildren(), 1);

    TransitionManager::removeCompleteHandler(again);
    const auto drop = manager->addCompleteHandler(
        [this](const platform::InputEvent*) { std::exchange(manager, nullptr)->removeFromParent(); });
    app.advance(1000);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(app.stage().numChildren(), 0);
}

TEST_F(TransitionsTest, ARegisteredTransitionReplacesOneOfItsName) {
    const auto still = std::make_shared<TransitionBase>("Still");
    manager->transitions().registerTransition("ripple", still);
    EXPECT_EQ(still->transitionManager(), manager.get());

    play("ripple");
    app.advance(5000);
    EXPECT_EQ(completions, 0);
    manager->complete();
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace game
