/*
 * Checks the particle system from the bottom up: zones that pick random points, emitters that
 * bring particles to life and change them step by step, and renderers that show them on a stage.
 * An emitter's counter sets the rate of births, its initializers give a new particle its values,
 * and its actions alter the particles on each update. Times are in milliseconds while speeds and
 * birth rates are per second. The random numbers start from a fixed seed where points or counts
 * are checked.
 */
#include "platform/display/Stage.h"
#include "platform/particles/NodeRenderer.h"
#include "platform/particles/PictureRenderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

using std::numbers::pi;

TEST(Zones, GivePointsOfTheirShape) {
    Random random(1);
    const Zone line = zone::line({-5, 10}, {15, 50});
    // Points must be spread evenly over the area, not over the radius. The inner half of the
    // radius then gets a quarter of 1000 draws, about 250, where an even choice of radius would
    // give about 500.
    const Zone disc = zone::disc({100, 0}, 3);
    // The sector is centred on -pi/2, which is up on a screen whose y grows downwards, and reaches
    // pi/14 to either side.
    const Zone upward = zone::ringSector({}, 30, 40, -4 * pi / 7, -3 * pi / 7);
    int inInnerHalf = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const Point onLine = line(random);
        EXPECT_NEAR(onLine.y, 20 + 2 * onLine.x, 1e-9);
        EXPECT_NEAR(onLine.x, 5, 10);

        const Point inDisc = disc(random);
        const double distance = std::hypot(inDisc.x - 100, inDisc.y);
        EXPECT_LE(distance, 3);
        inInnerHalf += distance < 1.5;

        const Point inSector = upward(random);
        EXPECT_NEAR(std::hypot(inSector.x, inSector.y), 35, 5);
        EXPECT_NEAR(std::atan2(inSector.y, inSector.x), -pi / 2, pi / 14);
    }
    EXPECT_NEAR(inInnerHalf, 250, 50) << "half the radius is a quarter of the area";
}

TEST(Emitter, GivesBirthEvenlyEvenWhenAStepIsShorterThanABirth) {
    Random random(1);
    Emitter emitter(random, SteadyCounter(10));
    // Ten births a second over 2050 ms make 20.5, and the unfinished half is not born.
    emitter.runAhead(2050, 123);
    EXPECT_EQ(emitter.particles().size(), 20);
}

TEST(Emitter, MovesAndAgesItsParticles) {
    Random random(1);
    Emitter emitter(random, SteadyCounter(2));
    emitter.setPosition({100, 200});
    emitter.addInitializer(initializer::position(zone::point({1, 2})));
    emitter.addInitializer(initializer::velocity(zone::point({20, 0})));
    emitter.addInitializer(initializer::lifetime(1000, 1000));
    // The expected values follow from taking the actions in this order over 0.5 s. Moving comes
    // before drag and acceleration, so x goes from 101 to 111 at the full speed of 20. Drag then
    // halves that speed to 10 and acceleration adds -10 to y, which turns the particle to -45
    // degrees. Half its life is left, so the scale is midway between 1 and 15, at 8.
    for (const auto& act :
         {action::age(), action::move(), action::drag(1), action::accelerate(0, -20), action::faceVelocity(),
          action::scaleOverLife(1, 15), action::colorOverLife(Color{0xFFCC00}, Color{0xCD0000, 0})}) {
        emitter.addAction(act);
    }

    emitter.update(500);
    const Particle halfway = emitter.particles().at(0);
    EXPECT_EQ(halfway.position, (Point{111, 202}));
    EXPECT_EQ(halfway.velocity, (Point{10, -10}));
    EXPECT_DOUBLE_EQ(halfway.rotation, -45);
    EXPECT_EQ(halfway.scale, 8);
    EXPECT_EQ(halfway.color, (Color{0xE66600, 0.5}));

    emitter.update(500);
    ASSERT_EQ(emitter.particles().size(), 1);
    EXPECT_EQ(emitter.particles()[0].energy, 0.5) << "the first has died";
}

TEST(Emitter, EndsParticlesThatLeaveTheirArea) {
    Random random(1);
    Emitter emitter(random, SteadyCounter(10));
    emitter.addInitializer(initializer::velocity(zone::point({0, 100})));
    emitter.addAction(action::move());
    // Nothing ages these particles, so leaving the area is what ends them. Births 0.1 s apart at a
    // speed of 100 lie 10 pixels apart, and five of them fit into the height of 55.
    emitter.addAction(action::dieOutside({-50, 0, 100, 55}));
    emitter.addAction(action::drift(20, 0));
    emitter.runAhead(10'000, 100);

    ASSERT_EQ(emitter.particles().size(), 5);
    EXPECT_NE(emitter.particles()[0].position.x, 0);
    EXPECT_EQ(emitter.particles()[0].velocity.y, 100);
}

TEST(SoftDot, FadesFromItsCentre) {
    const auto dot = softDot(20);
    EXPECT_EQ(dot->rect(), (Rect{0, 0, 40, 40}));
    EXPECT_GT(dot->colorAt(20, 20).alpha, 0.95);
    EXPECT_NEAR(dot->colorAt(30, 20).alpha, 0.5, 0.05);
    // This corner is about 27 pixels from the centre, beyond the radius of 20.
    EXPECT_EQ(dot->colorAt(1, 1).alpha, 0);
}

/// One orange bar of 40 x 10 at double size that stands upright and moves down from (100, 100).
std::unique_ptr<Emitter> fallingBar(Random& random) {
    // One birth in 1000 s, so the update of 1,000,000 ms below yields exactly one bar, and no
    // second one appears during a test.
    auto emitter = std::make_unique<Emitter>(random, SteadyCounter(0.001));
    emitter->setPosition({100, 100});
    emitter->addInitializer(initializer::picture(Bitmap::create(40, 10, Color{0xFFFFFF})));
    emitter->addInitializer(initializer::scale(2, 2));
    emitter->addInitializer(initializer::velocity(zone::point({0, 100})));
    emitter->addAction(action::faceVelocity());
    emitter->addAction(action::colorOverLife(Color{0xFF8000}, TRANSPARENT));
    emitter->update(1'000'000);
    // Added only after the long update, which would otherwise have carried the bar 100,000 pixels
    // away.
    emitter->addAction(action::move());
    return emitter;
}

TEST(ParticleRenderers, ShowParticlesCentredScaledTurnedAndColouredAsTheyMove) {
    for (const bool intoPicture : {false, true}) {
        SCOPED_TRACE(intoPicture);
        test::TestApp app;
        Stage& stage = app.stage();
        Scheduler& scheduler = app.runtime().scheduler();
        std::shared_ptr<ParticleRenderer> renderer = std::make_shared<NodeRenderer>(scheduler);
        if (intoPicture) {
            renderer = std::make_shared<PictureRenderer>(scheduler, Rect{50, 50, 100, 160});
        }
        stage.addChild(renderer);
        renderer->addEmitter(fallingBar(app.runtime().random()));

        // Upright and doubled, the bar covers x from 90 to 110 and y from 60 to 140. The first two
        // points lie just inside opposite corners, and the third would be covered only if the bar
        // lay flat.
        EXPECT_EQ(stage.colorAt(93, 63).rgb, 0xFF8000);
        EXPECT_EQ(stage.colorAt(107, 137).rgb, 0xFF8000);
        EXPECT_EQ(stage.colorAt(113, 100).rgb, 0x000000);

        app.advance(1000);
        EXPECT_EQ(stage.colorAt(100, 100).rgb, 0x000000) << "it leaves no trail";
        EXPECT_EQ(stage.colorAt(100, 200).rgb, 0xFF8000);
        // The bar now reaches down to y = 240, but the picture ends at 50 + 160 = 210 and cuts it
        // off there. The node renderer has no such edge.
        EXPECT_EQ(stage.colorAt(100, 225).rgb, intoPicture ? 0x000000 : 0xFF8000);

        renderer->stop();
        app.advance(1000);
        EXPECT_EQ(stage.colorAt(100, 200).rgb, 0xFF8000);
    }
}

} // namespace
} // namespace platform
