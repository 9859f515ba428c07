/*
 * Asks for an advert through a bridge that is made on first use.
 */
#include "host/extensions/VROHeraldANE.h"

#include "platform/Runtime.h"

namespace host {

void VROHeraldANE::showAd() {
    // A bridge without a context is replaced, so every call tries again until the extension is
    // there.
    if (!bridge_ || !bridge_->present()) {
        bridge_.emplace(runtime_, "com.vro.intents", "VROHeraldANE");
    }
    runtime_.log().trace(bridge_->present() ? "Calling ShowAd" : "Failed to create extension context.");
    bridge_->attempt("showAd");
}

} // namespace host
