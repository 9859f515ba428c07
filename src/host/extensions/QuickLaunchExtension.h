#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// The partner's service that puts the app on the lock screen. Without it, or when it fails, nothing
/// happens.
class QuickLaunchExtension {
public:
    explicit QuickLaunchExtension(platform::Runtime& runtime)
        : bridge_(openTraced(runtime, "com.vro.quicklaunch", "QuickLaunchExtension")) {}

    void init() const { bridge_.attempt("init"); }
    /// Whether the player is asked again is up to the service.
    void showOptIn() const { bridge_.attempt("showOptIn"); }
    void showSettings() const { bridge_.attempt("showSettings"); }

private:
    Bridge bridge_;
};

} // namespace host
