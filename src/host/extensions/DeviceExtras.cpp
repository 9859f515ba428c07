/*
 * Switches on two optional extensions at start-up, each through a local bridge that is gone when
 * its function returns. Every outcome ends as a line in the debug log, so a missing or failing
 * extension does not stop the start-up.
 */
#include "host/extensions/DeviceExtras.h"

#include "common/Error.h"
#include "host/extensions/Bridge.h"
#include "host/settings/Environment.h"

namespace host {

namespace {

// True only says that the call did not fail; the extension's answer is not looked at.
bool scheduleTestNotification(const Bridge& pack) {
    constexpr int ID = 100;
    constexpr int SECONDS_FROM_NOW = 30;
    const platform::Value::Map payload = {{"coins", 50}, {"name", "Robin"}, {"type", "ONE_DAY"}};
    return pack
        .attempt("scheduleLocalNotification", {ID, SECONDS_FROM_NOW, "Come back!",
                                               "Hey, you should come play some more.", "Play now", payload})
        .has_value();
}

} // namespace

void startMobilePack(Environment& environment) {
    const Bridge pack(environment.runtime, "sdk.mobilepack");
    // `create` is tried only on a supported pack, and a failed `create` is logged as unsupported
    // too.
    const bool created = pack.supported() && pack.attempt("create");
    environment.debug.textDebug(created ? "Mobile extension pack created."
                                        : "Mobile extension pack is not supported.");
    // With `loc` on, a pack that was not created also logs this error, without any attempt to
    // schedule.
    if (environment.settings.is("loc", "true") && !(created && scheduleTestNotification(pack))) {
        environment.debug.textDebug("Error testing local notification");
    }
}

void startAudioEnhancement(Environment& environment) {
    const DebugLog& debug = environment.debug;
    debug.textDebug("Checking for audio enhancement.");
    const Bridge audio(environment.runtime, "sdk.audio");
    if (!audio.supported()) {
        debug.textDebug("Audio enhancement is not supported, and is not activated.");
        return;
    }
    debug.textDebug("Audio enhancement is supported.");
    try {
        // `call` is used here because its exception carries the text to log.
        audio.call("create");
    } catch (const common::Error& error) {
        debug.textDebug(error.what());
    }
}

} // namespace host
