#pragma once

#include "platform/particles/Emitter.h"

namespace game {

/// Puffs that rise, widen and fade.
class Smoke final : public platform::Emitter {
public:
    explicit Smoke(platform::Random& random);
};

} // namespace game
