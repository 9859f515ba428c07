#pragma once

#include "platform/loop/Connection.h"
#include "platform/modules/Value.h"

#include <functional>
#include <string>

namespace platform {
class Runtime;
}

namespace game {

/// The game's own client of the maker's game-data server, for subscribing an e-mail address.
class GameDataAPI {
public:
    struct Subscription {
        std::string gameId;
        std::string email;
        std::string name;
        std::string context;
    };

    using Callback = std::function<void(const platform::Value& record)>;

    explicit GameDataAPI(platform::Runtime& runtime) : runtime_(runtime) {}

    /// `callback` is given the server's record, a refusal too, or one with an `error` when the request
    /// failed; what it throws is dropped. An answer that is not JSON goes to `unreadable` instead.
    void subscribe(const Subscription& subscription, Callback callback = {},
                   std::function<void()> unreadable = {});

private:
    platform::Runtime& runtime_;
    platform::Connections calls_;
};

} // namespace game
