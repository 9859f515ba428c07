#pragma once

#include "platform/particles/Emitter.h"

namespace game {

/// One small flame: blobs that rise and burn down from yellow to a transparent red.
class Fire final : public platform::Emitter {
public:
    explicit Fire(platform::Random& random);
};

} // namespace game
