/*
 * Renders small trees and compares single pixels, whole frames or the stage's counters with values
 * worked out by hand. The first tests cover how a picture is made, from blending and masks to
 * perspective and ripples; the later ones cover how little work a render does. To show that
 * redrawing parts gives the same frame as drawing everything, a random tree is grown from a seed,
 * changed step by step, and built again from the same seed.
 */
#include "platform/display/Picture.h"
#include "platform/display/Ripple.h"
#include "platform/display/Shape.h"
#include "platform/display/StageFixture.h"
#include "platform/loop/Random.h"
#include "platform/text/TextField.h"

#include <limits>

namespace platform {
namespace {

using namespace test;
using RenderingTest = StageFixture;

/// Red on the left, blue on the right.
std::shared_ptr<Bitmap> halves(double width, double height) {
    auto bitmap = Bitmap::create(width, height, RED);
    bitmap->fillRect({width / 2, 0, width / 2, height}, BLUE);
    return bitmap;
}

// The largest gap between two bytes at the same place, 0 for equal frames. Both bitmaps must have
// the same size in pixels, as only the first one's measures are used.
int largestDifference(const Bitmap& first, const Bitmap& second) {
    const auto firstBytes = std::as_bytes(first.pixels());
    const auto secondBytes = std::as_bytes(second.pixels());
    int largest = 0;
    for (int y = 0; y < first.pixelHeight(); ++y) {
        if (!std::equal(first.row(y), first.row(y) + first.pixelWidth(), second.row(y))) {
            const std::size_t start = 4UL * y * first.pixelWidth();
            for (std::size_t at = start; at < start + 4UL * first.pixelWidth(); ++at) {
                largest = std::max(
                    largest, std::abs(static_cast<int>(firstBytes[at]) - static_cast<int>(secondBytes[at])));
            }
        }
    }
    return largest;
}

TEST_F(RenderingTest, BlendsByOpacityTintAndMode) {
    const auto group = stage->add<Container>();
    const auto box = addBox(*group, {0, 0, 10, 10}, RED);
    group->setAlpha(0.5);
    box->setAlpha(0.5);
    // 0.5 * 0.5 leaves a quarter of the red over black, 0x40.
    EXPECT_THAT(stage->colorAt(5, 5), LooksLike(Color{0x400000}));

    group->setAlpha(1);
    // An alpha above 1 counts as 1.
    box->setAlpha(7);
    group->setColorTransform(ColorTransform::tint(BLUE.rgb, 0.5));
    EXPECT_THAT(stage->colorAt(5, 5), LooksLike(Color{0x800080}));

    addBox(*stage, {0, 0, 10, 10}, GREEN)->setBlendMode(BlendMode::Add);
    EXPECT_THAT(stage->colorAt(5, 5), LooksLike(Color{0x80FF80}));

    group->setColorTransform({});
    group->setFilters({ColorMatrixFilter::saturation(0)});
    // Without saturation, red becomes a grey of about 0.21 * 255 = 54, 0x36, in all three
    // channels. The box above then adds its green.
    EXPECT_THAT(stage->colorAt(5, 5), LooksLike(Color{0x36FF36}));

    // Blue takes the value of red, and the alpha is halved.
    group->setFilters({ColorMatrixFilter{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0.5, 0}}});
    EXPECT_THAT(stage->colorAt(5, 5), LooksLike(Color{0x00FF80}));
}

TEST_F(RenderingTest, FillsWithPicturesAndGradientsAndStrokes) {
    Graphics& graphics = stage->add<Shape>()->graphics();
    const auto tile = halves(20, 10);
    // Mirrored, x = 45 falls on 15 in the tile, which is 20 wide, and so on blue; unmirrored it
    // would fall on 5, red.
    graphics.fillRect({0, 0, 100, 10}, PictureFill{tile, Matrix::scaling(-1, 1)});
    graphics.fillRect({0, 10, 100, 10}, PictureFill{tile, Matrix::translation(0, 10), Tiling::Once});
    // The odd width puts the middle, 50.5, at the centre of pixel 50, which so gets an equal mix.
    graphics.fillRect({0, 20, 101, 10}, LinearGradient{{0, 0}, {101, 0}, {{0, RED}, {1, BLUE}}});
    graphics.stroke(Path::circle({100, 100}, 30), GREEN, 6);

    EXPECT_EQ(stage->colorAt(45, 5), BLUE);
    EXPECT_EQ(stage->colorAt(5, 15), RED);
    EXPECT_EQ(stage->colorAt(45, 15), BLACK);
    EXPECT_THAT(stage->colorAt(50, 25), LooksLike(Color{0x800080}));
    EXPECT_EQ(stage->colorAt(130, 100), GREEN);
    EXPECT_EQ(stage->colorAt(100, 100), BLACK);
    // The fill refers to the tile and keeps no copy, so a later change of the tile has to show
    // without another call on the graphics.
    tile->fill(WHITE);
    EXPECT_EQ(stage->colorAt(45, 5), WHITE);
}

TEST_F(RenderingTest, LeavesNoSeamsAndLosesNoThinLinesAtOddScales) {
    // The scale is 1.315, so the border at 33 falls at 43.4, inside a pixel. If both neighbours
    // covered that pixel only in part, the black behind them would show as a seam.
    stage->setViewport(263, 263);
    stage->add<Picture>(Bitmap::create(33, 10, WHITE));
    addBox(*stage, {33, 0, 34, 10});
    for (int x = 0; x < 66; ++x) {
        EXPECT_EQ(stage->colorAt(x, 5), WHITE) << x;
    }

    const auto stripes = Bitmap::create(160, 160, BLACK);
    for (int x = 0; x < 160; x += 8) {
        stripes->fillRect({1.0 * x, 0, 1, 160}, WHITE);
    }
    const auto reduced = Bitmap::create(20, 20);
    // One column in eight is white, so shrinking by eight must average to 255 / 8, about 0x20.
    // Single samples would give pure black or white.
    reduced->draw(*stripes, Matrix::scaling(0.125, 0.125));
    EXPECT_THAT(reduced->colorAt(10, 10), LooksLike(Color{0x202020}));
}

TEST_F(RenderingTest, ShowsOnlyWhatAMaskAndAClipRectangleLetThrough) {
    const auto bar = addBox(*stage, {50, 50, 100, 100});
    const auto mask = bar->add<Shape>();
    bar->setMask(mask);
    // A mask with nothing in it lets nothing through.
    EXPECT_EQ(stage->colorAt(60, 60), BLACK);

    mask->graphics().fillRect({0, 0, 30, 100}, RED);
    EXPECT_EQ(stage->colorAt(60, 60), WHITE);
    EXPECT_EQ(stage->colorAt(90, 60), BLACK);

    // Off the bar, the mask counts in stage units: x from 80 to 110, y from 0 to 100. The clip
    // rectangle stays in the bar's own units and leaves y from 50 to 70.
    stage->addChild(mask);
    mask->setX(80);
    bar->setClipRect(Rect{0, 0, 100, 20});
    EXPECT_EQ(stage->colorAt(60, 60), BLACK);
    EXPECT_EQ(stage->colorAt(90, 60), WHITE);
    EXPECT_EQ(stage->colorAt(90, 80), BLACK);

    // While it serves as a mask the shape is not drawn itself. Set free, it is an ordinary red
    // shape above the bar.
    bar->setMask(nullptr);
    EXPECT_EQ(stage->colorAt(90, 80), RED);
}

TEST_F(RenderingTest, CastsEachKindOfShadow) {
    struct Case {
        bool inner;
        bool knockout;
        Color leftEdge;
        Color middle;
        Color beyondRight;
    };
    stage->setViewport(400, 400);
    const auto box = addBox(*stage, {50, 50, 100, 100});
    // The shadow is the box moved 10 to the right, to 60 to 160. Outside, it shows past 150; as an
    // inner shadow it colours the strip from 50 to 60. Knockout takes away the box's own white and
    // leaves the shadow.
    for (const Case& each : {Case{false, false, WHITE, WHITE, RED}, Case{false, true, BLACK, BLACK, RED},
                             Case{true, false, RED, WHITE, BLACK}, Case{true, true, RED, BLACK, BLACK}}) {
        box->setFilters({DropShadowFilter{
            .distance = 10, .angle = 0, .color = RED.rgb, .inner = each.inner, .knockout = each.knockout}});
        EXPECT_THAT(stage->colorAt(54, 100), LooksLike(each.leftEdge));
        EXPECT_THAT(stage->colorAt(100, 100), LooksLike(each.middle));
        EXPECT_THAT(stage->colorAt(155, 100), LooksLike(each.beyondRight));
        EXPECT_EQ(stage->colorAt(164, 100), BLACK);
    }
}

TEST_F(RenderingTest, KeepsAGlowItsColourAroundATintAndFadesItOutwards) {
    const auto box = addBox(*stage, {50, 50, 100, 100}, RED);
    box->setColorTransform(ColorTransform::tint(BLUE.rgb));
    // A blur of 20 spreads the edge over 10 on each side and the glow falls evenly. The centre of
    // pixel 150 is 0.5 outside, (10 - 0.5) / 20 * 255 = 121; that of pixel 44 is 5.5 outside,
    // which gives 57. Pixel 161 is out of reach.
    box->setFilters({GlowFilter{.color = GREEN.rgb, .blurX = 20, .blurY = 20, .strength = 1}});
    EXPECT_EQ(stage->colorAt(100, 100), BLUE);
    EXPECT_NEAR(stage->colorAt(150, 100).green(), 121, 3);
    EXPECT_NEAR(stage->colorAt(100, 44).green(), 57, 3);
    EXPECT_EQ(stage->colorAt(161, 100), BLACK);
}

TEST_F(RenderingTest, ShowsTurnsInPerspective) {
    const auto page = stage->add<Picture>(halves(60, 100));
    page->setPosition(100, 50);
    page->setRotationY(60);

    // The eye is 100 / tan(27.5 degrees) away, and the far edge has come 60 sin(60 degrees) nearer.
    const double enlargement = 192.098 / (192.098 - 51.962);
    EXPECT_NEAR(page->globalBounds().width, 30 * enlargement, 0.01);
    EXPECT_NEAR(page->globalBounds().height, 100 * enlargement, 0.01);
    EXPECT_EQ(stage->colorAt(105, 100), RED);
    EXPECT_EQ(stage->colorAt(138, 38), BLUE);
    EXPECT_EQ(stage->colorAt(105, 38), BLACK);
    // Hits follow the drawn shape: near 138 the page has grown up past y = 38, while near 105 it
    // still ends at about 48.
    EXPECT_TRUE(page->hitTest({138, 38}));
    EXPECT_FALSE(page->hitTest({105, 38}));

    // The narrower view puts the eye about 451 away. The page then grows by only 1.13 and ends
    // near 134, short of 138.
    stage->setPerspective(Perspective{.fieldOfView = 25, .center = {100, 100}});
    EXPECT_EQ(stage->colorAt(138, 38), BLACK);

    page->setRotationY(0);
    // The page turns about its top edge at y = 50, so half a turn lays it above that line, and its
    // back shows the picture too.
    page->setRotationX(180);
    EXPECT_EQ(stage->colorAt(105, 20), RED);
    EXPECT_EQ(stage->colorAt(105, 80), BLACK);
}

TEST_F(RenderingTest, RipplesSpreadFadeAndLetGo) {
    const auto picture = stage->add<Picture>(halves(200, 200));
    stage->render();
    const auto calm = stage->frame().clone();
    const auto disturbed = [&] {
        stage->render();
        return largestDifference(stage->frame(), *calm) > 0;
    };

    std::optional<Ripple> ripple(std::in_place, picture, 50, 8);
    // Bending a plain red area changes no pixel, so the ripple can't be seen until it gets to x =
    // 100.
    ripple->start({40, 100}, 30, 1);
    EXPECT_FALSE(disturbed()) << "the ripple has not reached the border of the two colours";
    for (int frame = 0; frame < 14; ++frame) {
        stage->advanceFrame(frame);
    }
    EXPECT_TRUE(disturbed());
    ripple->setVisibility(0);
    EXPECT_FALSE(disturbed());

    ripple->setVisibility(1);
    for (int frame = 0; frame < 600; ++frame) {
        stage->advanceFrame(frame);
    }
    EXPECT_FALSE(disturbed());
    // This one starts close to the border and is destroyed at once. The picture must be as it was,
    // and nothing may keep the stage animating.
    ripple->start({110, 100}, 30, 1);
    ripple.reset();
    EXPECT_FALSE(disturbed());
    EXPECT_FALSE(stage->animating());
}

TEST_F(RenderingTest, DoesNoWorkForWhatHasNotChanged) {
    const auto glowing = addBox(*stage, {10, 10, 20, 20});
    glowing->setFilters({GlowFilter{}});
    const auto plain = addBox(*stage, {150, 150, 10, 10});
    const auto hidden = stage->add<Container>();
    hidden->setVisible(false);
    stage->render();

    const RenderCounters before = stage->counters();
    // None of these four changes can be seen: an equal filter, the same place, a child that is
    // already last, and a box inside a hidden container. The render must find that out without
    // visiting a node.
    glowing->setFilters({GlowFilter{}});
    plain->setPosition(150, 150);
    stage->addChild(hidden);
    addBox(*hidden, {0, 0, 200, 200});
    EXPECT_TRUE(stage->render().empty());
    EXPECT_EQ(stage->counters().nodesVisited, before.nodesVisited);

    plain->setX(151);
    stage->render();
    // The old and new place of the box span 11 by 10, so the limit leaves room for a small margin
    // but not for the whole stage.
    EXPECT_LT(stage->counters().pixelsRedrawn - before.pixelsRedrawn, 18 * 18);

    // Moving and fading reuse the filtered layer, even by a fraction of a unit. The child added
    // below changes what goes into the filter and costs one rebuild.
    glowing->setX(40.3);
    glowing->setAlpha(0.5);
    stage->render();
    EXPECT_EQ(stage->counters().filterRebuilds, before.filterRebuilds);
    glowing->add<Picture>(Bitmap::create(2, 2, RED));
    stage->render();
    EXPECT_EQ(stage->counters().filterRebuilds, before.filterRebuilds + 1);
}

TEST_F(RenderingTest, DoesNotFilterAPictureAgainForAZoom) {
    const auto picture = stage->add<Picture>(halves(50, 50));
    picture->setFilters({ColorMatrixFilter::saturation(0)});
    for (const double zoom : {1.0, 1.3, 2.0}) {
        picture->setScale(zoom);
        EXPECT_THAT(stage->colorAt(10, 10), LooksLike(Color{0x363636}));
    }
    // A colour filter does not depend on the size at which it is shown, so the three zooms share
    // one result.
    EXPECT_EQ(stage->counters().filterRebuilds, 1);
}

TEST_F(RenderingTest, SpreadsTheFirstDrawingOfManyLayersOverRendersAndShowsThemTogether) {
    struct Case {
        int across;     ///< Boxes across the stage, and as many down.
        int viewport;   ///< Pixels along each side of the window.
        long long held; ///< Renders that keep the frame as it was.
    };
    // Each box's layer is larger than what one render draws ahead, so each render draws one. The render that
    // finds them draws none; past eight held renders, the rest are drawn in the one that shows them.
    for (const Case& each : {Case{2, 1000, 4}, Case{4, 2000, 8}}) {
        SCOPED_TRACE(each.across);
        // A new stage starts its counters at zero, and the render below gives it an empty black
        // frame to hold.
        stage = std::make_shared<Stage>(200, 200);
        stage->setViewport(each.viewport, each.viewport);
        stage->render(Stage::Pacing::Spread);
        const double side = 200.0 / each.across;
        std::vector<std::shared_ptr<Container>> boxes;
        for (int index = 0; index < each.across * each.across; ++index) {
            boxes.push_back(
                addBox(*stage, {side * (index % each.across), side * (index / each.across), side, side}));
            boxes.back()->setFilters({GlowFilter{}});
        }
        const auto middleOf = [&](std::size_t index) {
            const double pixels = each.viewport / 200.0;
            const Point middle = boxes[index]->globalBounds().center();
            return stage->frame().colorAt(middle.x * pixels, middle.y * pixels);
        };

        int renders = 0;
        // A held render returns an empty area. The limit of 20 ends the loop if the boxes never
        // appear.
        while (stage->render(Stage::Pacing::Spread).empty() && renders < 20) {
            ++renders;
            EXPECT_EQ(middleOf(0), BLACK) << "a held frame stays as it was";
        }
        EXPECT_EQ(renders, each.held);
        EXPECT_EQ(stage->counters().rendersHeld, each.held);
        EXPECT_EQ(stage->counters().filterRebuilds, static_cast<long long>(boxes.size()))
            << "each layer once";
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            EXPECT_EQ(middleOf(index), WHITE);
        }

        for (const auto& box : boxes) {
            box->setFilters({GlowFilter{.color = BLUE.rgb}});
        }
        EXPECT_FALSE(stage->render(Stage::Pacing::Spread).empty())
            << "layers drawn before are drawn again at once";
        EXPECT_EQ(stage->counters().rendersHeld, each.held);
    }
}

/// Builds a tree and changes it at random; the same seed gives the same tree after the same number of steps.
class Shuffler {
public:
    Shuffler(Fonts& fonts, Stage& stage, std::uint64_t seed) : random_(seed) {
        for (int index = 0; index < 16; ++index) {
            // The first node finds no container and goes on the stage. Of four nodes in a row, one
            // is a container, one a text and two are pictures. Containers 0 and 4 sit on the
            // stage, 8 and 12 inside an earlier one.
            Container& parent = containers_.empty() ? stage : *pick(containers_);
            if (index % 4 == 0) {
                containers_.push_back(addBox(index < 8 ? stage : parent, {20, 20, 30, 30}, {0x3060C0, 0.7}));
                nodes_.push_back(containers_.back());
            } else if (index % 4 == 1) {
                const auto text = parent.add<TextField>(fonts, TextFormat{.size = 20, .color = 0xFFFF00});
                text->setText("Wick");
                nodes_.push_back(text);
            } else {
                nodes_.push_back(parent.add<Picture>(bitmap_));
            }
        }
    }

    /// `strange` stands in for every number, if given.
    void step(std::optional<double> strange = std::nullopt) {
        const auto number = [&](double low, double high) {
            // The argument of value_or is worked out either way, so a strange value uses up the
            // same random draws, and a seed leads to the same nodes and changes with or without
            // it.
            return strange.value_or(random_.between(low, high));
        };
        const auto node = pick(nodes_);
        const auto container = pick(containers_);
        const bool on = random_.next() < 0.5;
        const std::vector<std::function<void()>> changes = {
            [&] { node->setPosition(number(-20, 120), number(-20, 120)); },
            [&] { node->setScale(on ? number(0.3, 2) : 1); },
            [&] { node->setRotation(on ? number(0, 360) : 0); },
            [&] { node->setRotationY(on ? number(-60, 60) : 0); },
            [&] { node->setZ(on ? number(-50, 50) : 0); },
            [&] { node->setAlpha(on ? number(-0.3, 1) : 1); },
            [&] { node->setVisible(random_.next() < 0.8); },
            [&] {
                node->setColorTransform(on ? ColorTransform::tint(0x00FF80, number(0, 1)) : ColorTransform{});
            },
            [&] {
                node->setFilters(on ? Filters{DropShadowFilter{number(-9, 9), 45, 0xFFFFFF, 1, number(0, 9)}}
                                    : Filters{});
            },
            [&] {
                node->setClipRect(on ? std::optional(Rect{5, 5, number(5, 60), 40}) : std::nullopt);
            },
            [&] { container->setMask(on && node->kind() != NodeKind::Container ? node : nullptr); },
            [&] { container->graphics().clear(); },
            [&] {
                container->graphics().stroke(Path::circle({number(0, 50), 10}, 12), RED, number(1, 5));
            },
            [&] {
                // The pictures share this bitmap, so one fill has to redraw all that are shown.
                bitmap_->fillRect({number(0, 30), 0, 4, 30}, {0xFF00FF, number(0, 1)});
            },
            [&] {
                // Only leaves change their parent. A container could end up inside itself, which
                // the tree refuses with an error.
                if (node->kind() != NodeKind::Container) {
                    on ? container->addChildAt(node, random_.index(3)) : node->removeFromParent();
                }
            },
        };
        pick(changes)();
    }

private:
    template <typename Element>
    Element pick(const std::vector<Element>& elements) {
        // The list must not be empty.
        return elements[random_.index(elements.size())];
    }

    Random random_;
    std::shared_ptr<Bitmap> bitmap_ = halves(30, 30);
    std::vector<std::shared_ptr<Container>> containers_;
    // Also keeps nodes that were taken off the tree, so that a later step can change them or put
    // them back.
    std::vector<std::shared_ptr<Node>> nodes_;
};

TEST_F(RenderingTest, RedrawingOnlyTheChangesGivesThePictureOfAFreshTree) {
    // Cairo may round a sample or an edge differently when the area differs.
    constexpr int ROUNDING = 40;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const auto live = std::make_shared<Stage>(200, 200);
        live->setViewport(290, 270);
        Shuffler shuffler(fonts, *live, seed);
        for (int steps = 1; steps <= 200; ++steps) {
            shuffler.step();
            // Each third step goes undrawn here, so the next render has to cope with the changes
            // of two steps at once.
            if (steps % 3 != 0) {
                live->render();
            }
            if (steps % 10 == 0) {
                const auto fresh = std::make_shared<Stage>(200, 200);
                fresh->setViewport(290, 270);
                Shuffler replay(fonts, *fresh, seed);
                // The replay takes the same steps from the same seed and is then drawn once from
                // nothing. An area that the live stage failed to redraw would show as a
                // difference.
                for (int step = 0; step < steps; ++step) {
                    replay.step();
                }
                live->render();
                fresh->render();
                ASSERT_LE(largestDifference(live->frame(), fresh->frame()), ROUNDING)
                    << "seed " << seed << ", step " << steps;
            }
        }
    }
}

TEST_F(RenderingTest, AbsurdNumbersCostOnlyTheirOwnNodes) {
    using Limits = std::numeric_limits<double>;
    for (const double strange : {0.0, 1e-200, -1e9, 1e300, Limits::infinity(), Limits::quiet_NaN()}) {
        stage->removeChildren();
        Shuffler shuffler(fonts, *stage, 7);
        // Added last, the green box covers the stage, and the steps add nodes only to containers,
        // never to the stage itself. It so stays on top, and its colour must hold whatever the
        // numbers do to the nodes below.
        addBox(*stage, {0, 0, 200, 200}, GREEN);
        for (int step = 0; step < 45; ++step) {
            shuffler.step(strange);
            input.tap({50, 50});
            ASSERT_EQ(stage->colorAt(30, 30), GREEN) << strange << " at step " << step;
        }
    }
}

} // namespace
} // namespace platform
