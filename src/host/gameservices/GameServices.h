#pragma once

#include "host/gameservices/IGameServicesAPI.h"

#include <memory>
#include <vector>

namespace host {

struct Environment;

/// Makes and keeps the game services that the settings name. One of them serves the game, by the precedence
/// `agc`, `gsv`, `goo`, `lts`; the rewards service hands out its timed awards even when it is not that one.
class GameServices {
public:
    explicit GameServices(Environment& environment);

    /// The service of the game: a `NullGameService` where the settings name none.
    IGameServicesAPI& current() const { return *services_.back(); }

    /// For the game's requests to resume and to pause: starts or stops the timed awards, if the rewards
    /// service is the game's service.
    void toggleTimer(bool on) const;

private:
    template <typename Service, typename... Arguments>
    Service& add(Arguments&... arguments);

    std::vector<std::unique_ptr<IGameServicesAPI>> services_;
};

} // namespace host
