#pragma once

#include "platform/loop/Signal.h"

#include <string>

namespace host {

enum class LogLevel { Info, Error };

/// The lines meant for whoever tries a game on the desktop. Only the test console listens to them.
class ConsoleLog {
public:
    void log(const std::string& text, LogLevel level = LogLevel::Info) const { written.emit(text, level); }

    platform::Signal<const std::string&, LogLevel> written;
};

} // namespace host
