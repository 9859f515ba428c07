/*
 * Creates the rating prompt and passes game events on to it. `setUp` must succeed first: until
 * then `inUse_` is false, and the other methods return without calling the extension.
 */
#include "host/extensions/RateBox.h"

#include "common/Numbers.h"
#include "host/settings/Environment.h"

namespace host {

RateBox::RateBox(Environment& environment)
    : environment_(environment), bridge_(environment.runtime, "sdk.ratebox") {}

void RateBox::setUp() {
    const auto events = environment_.settings.getSetting("rat");
    // Without `rat` the device is not even asked for support.
    if (!events || !bridge_.supported()) {
        return;
    }
    environment_.debug.textDebug("creating rate box");
    // The numbers are launches, events and days before it first asks, and days before it asks again.
    inUse_ =
        bridge_
            .attempt("create",
                     {"", "Rate This Game", "If you like this app, please take a moment to rate it.  Thanks!",
                      "Rate Now", "Not Now", "Don't ask again", 0, common::toNumber(*events), 0, 1})
            .has_value();
}

bool RateBox::areRatingConditionsMet() const {
    // A failed call counts as conditions not met.
    return inUse_ && bridge_.attempt("areRatingConditionsMet").value_or(false).toFlag();
}

void RateBox::countEvent() const {
    // Support is asked anew for each event, so one count can cost two calls to the extension.
    if (inUse_ && bridge_.supported()) {
        bridge_.attempt("incrementEventCount");
    }
}

} // namespace host
