#pragma once

#include "game/externalAPIs/GameDataAPI.h"

#include <string>

namespace game {

struct Services;

/// Subscribes what the player has typed into the variables `userName` and `userEmail`, and answers in them.
class EmailForm {
public:
    explicit EmailForm(Services& services);

    /// Thanks the player at once. Should the subscription fail, the typed texts come back to be sent again.
    void submit(const std::string& gameId, const std::string& context);

private:
    void restore(const GameDataAPI::Subscription& typed);

    Services& services_;
    GameDataAPI server_;
};

} // namespace game
