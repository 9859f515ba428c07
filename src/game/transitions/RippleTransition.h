#pragma once

#include "game/transitions/CrossFadeTransition.h"
#include "platform/display/Ripple.h"

#include <optional>

namespace game {

/// A slow cross-fade under water, on which drops fall at first and the pointer leaves a wake.
class RippleTransition final : public CrossFadeTransition {
public:
    RippleTransition() : CrossFadeTransition("Ripple") {}

private:
    double duration() const override { return manager().transitionTime() * 4000; }
    void prepare(platform::Container& layer) override;
    void draw(double time) override;
    void release() override;

    std::optional<platform::Ripple> water_;
};

} // namespace game
