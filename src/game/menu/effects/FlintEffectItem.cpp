/*
 * Starts one of three particle effects by the markup's `effectName`, and stops its renderer on
 * disposal. Each start method builds its emitters, sets their position where they need one, and
 * moves them into a renderer that `add` ties to the item. Snow goes through a node renderer, while
 * smoke and fire each use a picture renderer over a fixed canvas.
 */
#include "game/menu/effects/FlintEffectItem.h"

#include "game/core/Services.h"
#include "game/menu/effects/Fire.h"
#include "game/menu/effects/Smoke.h"
#include "game/menu/effects/Snowfall.h"
#include "platform/Runtime.h"
#include "platform/particles/NodeRenderer.h"
#include "platform/particles/PictureRenderer.h"

namespace game {
namespace {

constexpr platform::Rect CANVAS{0, 0, 400, 400};
constexpr platform::Point SMOKE_SOURCE{280, 189};
constexpr platform::Point FLAMES[] = {{268, 295}, {243, 293}, {312, 294}, {291, 294}};

} // namespace

void FlintEffectItem::create() {
    MenuItemBase::create();
    const std::string effect = attribute("effectName");
    if (effect == "snow") {
        startSnow();
    } else if (effect == "smoke") {
        startSmoke();
    } else if (effect == "fire") {
        startFire();
    }
}

void FlintEffectItem::dispose() {
    // Still null when the name matched none of the three effects.
    if (renderer_) {
        renderer_->stop();
    }
    MenuItemBase::dispose();
}

void FlintEffectItem::startSnow() {
    auto snow = std::make_unique<Snowfall>(services().runtime.random());
    snow->runAhead(10'000, 100); // So that it fills its area when the screen first shows.
    renderer_ = add<platform::NodeRenderer>(services().runtime.scheduler());
    renderer_->addEmitter(std::move(snow));
}

void FlintEffectItem::startSmoke() {
    auto smoke = std::make_unique<Smoke>(services().runtime.random());
    // Has to come before the emitter is moved into the renderer, which leaves `smoke` empty.
    smoke->setPosition(SMOKE_SOURCE);
    renderer_ = add<platform::PictureRenderer>(services().runtime.scheduler(), CANVAS);
    renderer_->addEmitter(std::move(smoke));
}

void FlintEffectItem::startFire() {
    // One renderer takes all the flames, each of which is an emitter with a position of its own.
    renderer_ = add<platform::PictureRenderer>(services().runtime.scheduler(), CANVAS);
    for (const platform::Point place : FLAMES) {
        auto flame = std::make_unique<Fire>(services().runtime.random());
        flame->setPosition(place);
        renderer_->addEmitter(std::move(flame));
    }
}

} // namespace game
