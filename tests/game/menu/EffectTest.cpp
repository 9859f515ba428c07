/*
 * Runs the particle effects by name and checks them both as particle data and as rendered pixels.
 * Showing the menu in the helper's constructor starts the effect, so a test only has to advance
 * the clock before it measures. Counts and positions are random within limits, hence the
 * tolerances.
 */
#include "game/menu/MenuFixture.h"
#include "game/menu/effects/FlintEffectItem.h"
#include "platform/loop/Loop.h"
#include "platform/particles/ParticleRenderer.h"

namespace game {
namespace {

using namespace test;
using platform::Particle;

// The menu is shown during construction, so renderer() and particles() can be used straight away.
struct Effect : MenuFixture {
    explicit Effect(std::string_view name)
        : MenuFixture(rootMenu(fmt::format(R"(<item type="flintEffect" effectName="{}"/>)", name))) {
        show();
    }

    const platform::ParticleRenderer* renderer() { return item<FlintEffectItem>().renderer().get(); }
    // Reads the first emitter only; an effect with several has more particles than this returns.
    const std::vector<Particle>& particles() { return renderer()->emitters().front()->particles(); }

    /// The brightest colour within `area`.
    platform::Color brightest(const platform::Rect& area) {
        // Renders first, so the pixels match the particles as they are now.
        app.stage().render();
        platform::Color found;
        for (double y = area.y; y < area.bottom(); ++y) {
            for (double x = area.x; x < area.right(); ++x) {
                const platform::Color color = app.stage().frame().colorAt(x, y);
                // Colours compare as packed numbers, so red outweighs green and green outweighs
                // blue: 0x010000 beats 0x00FFFF. An area with nothing drawn gives 0.
                found = color.rgb > found.rgb ? color : found;
            }
        }
        return found;
    }
};

TEST(FlintEffect, SnowFillsItsAreaFromTheStartAndStaysInIt) {
    Effect snow("snow");
    // The product is about 1096, and no time has been advanced yet: the area starts out filled
    // instead of filling from the top.
    EXPECT_NEAR(static_cast<double>(snow.particles().size()), 150 * 475.0 / 65, 60);
    EXPECT_GT(snow.brightest({0, 0, 200, 50}).blue(), 150);
    EXPECT_GT(snow.brightest({400, 410, 200, 50}).blue(), 150);
    snow.app.advance(500);
    for (const Particle& flake : snow.particles()) {
        ASSERT_TRUE((platform::Rect{-10, -10, 680, 480}.contains(flake.position)));
        ASSERT_NEAR(flake.velocity.y, 65, 40);
    }
    EXPECT_EQ(snow.brightest({0, 480, 600, 50}).rgb, 0U);
}

TEST(FlintEffect, SmokeRisesWidensAndFades) {
    Effect smoke("smoke");
    // Ten frames a second make steps of 100 ms, so 5850 ms holds 58 full frames.
    smoke.app.system().loop().setFrameRate(10);
    smoke.app.advance(5850);
    EXPECT_NEAR(static_cast<double>(smoke.particles().size()), 58, 1);
    const Particle& halfway = smoke.particles().front();
    EXPECT_NEAR(halfway.scale, 8, 0.5);
    EXPECT_NEAR(halfway.color.alpha, 0.075, 0.006);
    // The middle value is 189 - 199.5 = -10.5, so this particle has risen to about the top of the
    // stage.
    EXPECT_NEAR(halfway.position.y, 189 - 5.7 * 35, 60);

    const platform::Color column = smoke.brightest({260, 80, 40, 40});
    EXPECT_GT(column.red(), 40);
    // Equal red and blue go with grey smoke.
    EXPECT_EQ(column.red(), column.blue());
    // This area starts at y = 200, below the 189 from which the smoke rises, so it stays empty.
    EXPECT_EQ(smoke.brightest({260, 200, 40, 40}).rgb, 0U);
}

TEST(FlintEffect, FourFlamesBurnFromYellowToATransparentRed) {
    Effect fire("fire");
    fire.app.system().loop().setFrameRate(10);
    fire.app.advance(3500);
    EXPECT_EQ(fire.renderer()->emitters().size(), 4U);
    EXPECT_NEAR(static_cast<double>(fire.particles().size()), 150, 12);

    // One x for each flame. Strong red and green without blue make the foot yellow.
    for (const double x : {243, 268, 291, 312}) {
        const platform::Color foot = fire.brightest({x - 3, 288, 6, 6});
        EXPECT_GT(foot.red(), 220) << x;
        EXPECT_GT(foot.green(), 150) << x;
        EXPECT_EQ(foot.blue(), 0) << x;
    }
    // A strip higher up across all four flames. Green below half of red means the colour has
    // turned to red, and red need only exceed 0 because the flame fades out here.
    const platform::Color tip = fire.brightest({230, 225, 100, 8});
    EXPECT_GT(tip.red(), 0);
    EXPECT_LT(tip.green(), tip.red() / 2);
}

TEST(FlintEffect, AnyOtherNameShowsNoParticles) {
    // The item itself is still built; it just has no children.
    EXPECT_EQ(Effect("rain").item().numChildren(), 0U);
}

} // namespace
} // namespace game
