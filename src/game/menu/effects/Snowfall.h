#pragma once

#include "platform/particles/Emitter.h"

namespace game {

/// Flakes that drift down over an area of about 660 by 470.
class Snowfall final : public platform::Emitter {
public:
    explicit Snowfall(platform::Random& random);
};

} // namespace game
