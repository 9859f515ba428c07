#pragma once

#include "host/extensions/QuickLaunchExtension.h"

namespace host {

struct Environment;

/// Offers the player, at each visit to the main menu, a way into the app from the lock screen. It does
/// nothing unless the setting `qui` is "true".
class QuickLaunchManager {
public:
    /// Passes a location to the overlays, as if the game had reported it.
    using OverlayCheck = std::function<void(const std::string& location)>;

    QuickLaunchManager(Environment& environment, OverlayCheck checkOverlays);

    bool active() const { return extension_.has_value(); }

    /// Told of every state that the game reports, after the overlays have been.
    void checkOverlaysWithGameLocation(const std::string& location) const;
    void showSettings() const;

private:
    Environment& environment_;
    OverlayCheck checkOverlays_;
    std::optional<QuickLaunchExtension> extension_;
};

} // namespace host
