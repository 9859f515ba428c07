#pragma once

#include "platform/loop/Connection.h"
#include "platform/modules/Value.h"

#include <memory>
#include <string>

namespace platform {
class ExtensionContext;
}

namespace game {

struct Services;

/// The game's doorway to the analytics service. Every record is dropped until the session has started.
class StatsManager {
public:
    /// The extension that is the service's client. Without it nothing is recorded.
    static constexpr const char* EXTENSION = "sdk.gameanalytics";
    /// The deployment setting that holds the service's key, and the placeholder that stands in while it is
    /// unset.
    static constexpr const char* KEY_SETTING = "gameAnalyticsKey";
    static constexpr const char* PLACEHOLDER_KEY = "000000000000000000000000000000";

    explicit StatsManager(Services& services);

    /// Registers "recordStat".
    void registerActions();

    /// Starts tracking and records a view.
    void startSession();
    /// Records that a game is played.
    void startGame();
    void customMetric(const std::string& name, const std::string& group = "default");

private:
    void record(std::string_view function, const platform::Value::List& arguments);

    Services& services_;
    std::shared_ptr<platform::ExtensionContext> client_; ///< Null until the session has started.
    platform::Connection recordStat_;
};

} // namespace game
