#pragma once

#include "host/extensions/Bridge.h"

namespace host {

struct Environment;

/// The analytics service that counts screen views, under the tracking id of the setting `ana`.
class ScreenAnalytics {
public:
    explicit ScreenAnalytics(Environment& environment);

    /// With a tracking id, and where the service is supported, begins to track with the view "GameLaunch".
    void start();
    bool trackingGame() const { return trackingGame_; }

    /// Does nothing unless tracking has begun. False when the service fails the call.
    bool trackView(std::string_view name) const;

private:
    Environment& environment_;
    Bridge bridge_;
    bool trackingGame_ = false;
};

} // namespace host
