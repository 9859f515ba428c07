#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace platform {
class ParticleRenderer;
}

namespace game {

/// Decorates a screen with falling snow, a column of smoke or a row of flames.
class FlintEffectItem final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

    /// Null unless `effectName` names an effect.
    const std::shared_ptr<platform::ParticleRenderer>& renderer() const { return renderer_; }

private:
    void create() override;

    void startSnow();
    void startSmoke();
    void startFire();

    std::shared_ptr<platform::ParticleRenderer> renderer_;
};

} // namespace game
