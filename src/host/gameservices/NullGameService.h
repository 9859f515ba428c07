#pragma once

#include "host/gameservices/IGameServicesAPI.h"

namespace host {

/// The game service of a build that has none.
class NullGameService final : public IGameServicesAPI {
public:
    std::string getName() const override { return "Dummy Service"; }
};

} // namespace host
