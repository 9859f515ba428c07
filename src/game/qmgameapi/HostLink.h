#pragma once

#include "platform/modules/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Log;
}

namespace game {

/// The two channels from the game to the host: commands through the callback of the handshake, and direct
/// calls on the host's object.
class HostLink {
public:
    explicit HostLink(const platform::Log& log) : log_(log) {}

    /// Takes the host's callback, which is given a name, a game id and a list of arguments.
    void connect(platform::Value::Function callback);
    bool hostReady() const { return hostReady_; }

    /// Sends one command. Throws until the host is ready.
    void containerDispatch(std::string_view name, std::string_view gameId,
                           platform::Value::List arguments = {}) const;

    /// Makes one direct call. It never throws: what the host lacks, or fails at, answers none.
    platform::Value apiCall(std::string_view operation, const platform::Value::List& arguments = {}) const;
    /// The same for an operation that answers a text.
    std::optional<std::string> apiCallForText(std::string_view operation,
                                              const platform::Value::List& arguments = {}) const;

    /// The host's object; null until the host has written it.
    std::shared_ptr<platform::Object> wrapperAPI;

private:
    const platform::Log& log_;
    bool hostReady_ = false;
    platform::Value::Function callback_;
};

} // namespace game
