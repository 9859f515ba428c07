#pragma once

#include "host/extensions/Bridge.h"

namespace host {

struct Environment;
class IURLHandler;

/// Registers the device for push notifications, and opens the link of one that the player acts on.
class EasyPushNotificationManager {
public:
    EasyPushNotificationManager(Environment& environment, IURLHandler& urlHandler);
    EasyPushNotificationManager(const EasyPushNotificationManager&) = delete;
    EasyPushNotificationManager& operator=(const EasyPushNotificationManager&) = delete;

    /// False, for the whole run, where push is not supported or is turned off.
    bool active() const { return active_; }

private:
    bool start();
    void listen();
    void logNotification(std::string_view opening, const platform::Value& notification) const;
    void openLink(const platform::Value& notification) const;

    Environment& environment_;
    IURLHandler& urlHandler_;
    Bridge sdk_;
    bool active_ = false;
};

} // namespace host
