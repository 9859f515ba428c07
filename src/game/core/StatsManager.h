#pragma once

#include "platform/loop/Connection.h"

#include <string>

namespace game {

struct Services;

/// The game's doorway to the analytics service. Every record is dropped until the session has started.
class StatsManager {
public:
    explicit StatsManager(Services& services);

    /// Registers "recordStat".
    void registerActions();

    /// Starts tracking and records a view.
    void startSession();
    /// Records that a game is played.
    void startGame();
    void customMetric(const std::string& name, const std::string& group = "default");

private:
    Services& services_;
    bool enabled_ = false;
    platform::Connection recordStat_;
};

} // namespace game
