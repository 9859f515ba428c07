#pragma once

#include "host/extensions/Bridge.h"

#include <optional>

namespace host {

/// Our own service that polls for notifications, and goes on doing so when the app has ended. Each channel
/// has a bridge object of its own; they share the extension's one context.
class QMNotifyExtension {
public:
    /// Empty until a bridge object has made it.
    using SharedContext = std::optional<Bridge>;

    /// Asks for the context while there is none, and starts the extension when it is made.
    QMNotifyExtension(platform::Runtime& runtime, SharedContext& context);

    /// Makes sure that the service polls `channel`. Throws a `common::Error` when the channel's name holds
    /// anything but ASCII letters, digits and "_", and when the extension is absent or fails.
    void checkPollService(std::string_view channel, const std::optional<std::string>& context) const;

private:
    const SharedContext& context_;
};

} // namespace host
