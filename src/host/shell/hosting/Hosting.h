#pragma once

#include "host/shell/Services.h"

#include <string>

namespace host {

class GameServices;
class IGameServicesAPI;

/// What the game host and its helpers share.
struct Hosting {
    void textDebug(const std::string& text) const { services.environment.debug.textDebug(text); }
    void log(const std::string& text, LogLevel level = LogLevel::Info) const {
        services.environment.console.log(text, level);
    }
    /// Writes to the console and to the debug log.
    void logBoth(const std::string& text) const;

    /// Null until the start-up has chosen one.
    IGameServicesAPI* gameServicesAPI() const;

    /// The desktop has no game services and no adverts. An overlay says what would have happened instead.
    bool onDesktop() const { return context->platform() == PlatformType::Desktop; }
    void showTestMessage(const std::string& text) const;

    Services& services;
    AppContext* context = &services.context; ///< Never null: the store whose name the game was last told.
    const GameServices* gameServices = nullptr;
};

} // namespace host
