/*
 * Opens and closes an analytics session, and logs a call that fails.
 */
#include "host/extensions/Flurry.h"

#include "host/settings/Environment.h"

namespace host {

Flurry::Flurry(Environment& environment)
    : environment_(environment), bridge_(environment.runtime, "sdk.flurry") {}

void Flurry::startSession() {
    if (const auto key = environment_.settings.getSetting("flr")) {
        // Set before the call, so `endSession` still calls the service after a start that failed.
        // Without a key it stays false and `endSession` does nothing.
        inUse_ = true;
        const bool started = bridge_.attempt("startSession", {*key}).has_value();
        environment_.debug.textDebug(started ? "Flurry init complete." : "Problem setting up flurry.");
    }
}

void Flurry::endSession() const {
    if (inUse_ && !bridge_.attempt("endSession")) {
        environment_.debug.textDebug("Error triggering flurry end session");
    }
}

} // namespace host
