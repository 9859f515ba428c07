#pragma once

#include "host/settings/ALSettings.h"
#include "host/settings/ConsoleLog.h"
#include "host/settings/DebugLog.h"
#include "host/settings/GameConfig.h"
#include "host/settings/ScreenLayout.h"

namespace platform {
class Runtime;
}

namespace host {

/// What every corner of the host works with: the runtime, the settings, the logs and the screen.
struct Environment {
    /// Reads the settings from the runtime's descriptor.
    explicit Environment(platform::Runtime& hostRuntime);

    platform::Runtime& runtime;
    const ALSettings settings;
    GameConfig config;
    DebugLog debug;
    ConsoleLog console;
    ScreenLayout screen;
};

} // namespace host
