/*
 * Reports screen views once `start` has found a tracking id and a supported service. The id is
 * read from the settings again for each view.
 */
#include "host/extensions/ScreenAnalytics.h"

#include "host/settings/Environment.h"

namespace host {

ScreenAnalytics::ScreenAnalytics(Environment& environment)
    : environment_(environment), bridge_(environment.runtime, "sdk.analytics") {}

void ScreenAnalytics::start() {
    const auto trackingId = environment_.settings.getSetting("ana");
    if (!trackingId) {
        return;
    }
    const DebugLog& debug = environment_.debug;
    debug.textDebug("Google-Analytics tracking code was found:" + *trackingId);
    debug.textDebug("Checking if its supported.");
    if (!bridge_.supported()) {
        debug.textDebug("No supported.  Most likely extension is not enabled.");
        return;
    }
    debug.textDebug("Google-Analytics is supported.  Creating instance and logging GameLaunch.");
    // Must be set before the first view, because `trackView` sends nothing while it is false.
    trackingGame_ = true;
    trackView("GameLaunch");
}

bool ScreenAnalytics::trackView(std::string_view name) const {
    // Not tracking counts as success. Otherwise only a failed call gives false, whatever the
    // service answers.
    return !trackingGame_ ||
           bridge_.attempt("trackView", {textOrNone(environment_.settings.getSetting("ana")), name});
}

} // namespace host
