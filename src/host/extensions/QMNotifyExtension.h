#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// Our own service that polls for notifications, and goes on doing so when the app has ended.
class QMNotifyExtension {
public:
    explicit QMNotifyExtension(platform::Runtime& runtime);

    /// Makes sure that the service polls `channel`. Throws a `common::Error` when the channel's name holds
    /// anything but ASCII letters, digits and "_", and when the extension is absent or fails.
    void checkPollService(std::string_view channel, const std::optional<std::string>& context) const;

private:
    Bridge bridge_;
};

} // namespace host
