#pragma once

#include "platform/loop/Signal.h"

#include <string_view>

namespace platform {

/// Where lines for developers go. The app listens and writes errors and the device log to standard error.
class Log {
public:
    enum class Channel {
        Error,  ///< Failed loads and saves, bad data, uncaught errors: always shown.
        Device, ///< The device log: always shown.
        Trace,  ///< Developer trace lines: shown when LAMPLIGHTER_TRACE is set.
    };

    void error(std::string_view text) const { written.emit(Channel::Error, text); }
    void device(std::string_view text) const { written.emit(Channel::Device, text); }
    void trace(std::string_view text) const { written.emit(Channel::Trace, text); }

    Signal<Channel, std::string_view> written;
};

} // namespace platform
