/*
 * Reacts to the shared store's sync and offline events, but holds them until `deliverTo` supplies
 * the overlays and the game wrapper. Both listeners go through `handle`, which runs a handler at
 * once or queues it. The first sync can fill in defaults, show a stored message and flush the
 * store before the game is told. Going offline only dumps the values and tells the game.
 */
#include "host/DeviceStoreSync.h"

#include "host/apis/DeviceSharedObject.h"
#include "host/extensions/Bridge.h"
#include "host/shell/GameWrapper.h"

#include <utility>

namespace host {

DeviceStoreSync::DeviceStoreSync(Environment& environment, DeviceSharedObject& store)
    : environment_(environment), store_(store) {
    synced_ = store.addEventListener(DeviceSharedObject::EVENT_SYNCED, [this] {
        // Cancelled first, so that later syncs do not apply the defaults or show the message
        // again. The offline listener stays connected.
        synced_.cancel();
        handle(&DeviceStoreSync::dsoReady);
    });
    offline_ = store.addEventListener(DeviceSharedObject::EVENT_OFFLINE,
                                      [this] { handle(&DeviceStoreSync::dsoOffline); });
}

void DeviceStoreSync::deliverTo(OverlayManager& overlays, const GameWrapper& gameWrapper) {
    // Both pointers must be set before the loop, because `handle` would otherwise queue the
    // handlers again. They are kept, so both objects must stay alive while events can arrive.
    overlays_ = &overlays;
    gameWrapper_ = &gameWrapper;
    // Replays in order of arrival. The exchange empties the queue first, so a second call would
    // not repeat old events.
    for (const auto handler : std::exchange(held_, {})) {
        handle(handler);
    }
}

void DeviceStoreSync::handle(Handler handler) {
    if (gameWrapper_) {
        (this->*handler)();
    } else {
        held_.push_back(handler);
    }
}

void DeviceStoreSync::dsoReady() {
    environment_.debug.textDebug("DSO is ready.  Check for any default variables.");
    if (environment_.settings.has("dso")) {
        // The order matters: the dump then includes the new defaults, a default can itself supply
        // the message, and the flush comes after all changes to the data.
        storeDefaults();
        store_.dump();
        showMessage();
        store_.flush();
    }
    gameWrapper_->onDSOReady();
}

void DeviceStoreSync::dsoOffline() {
    environment_.debug.textDebug("DSO is offline.  Dumping values.");
    store_.dump();
    gameWrapper_->onDSOFailed();
}

void DeviceStoreSync::storeDefaults() {
    const auto& debug = environment_.debug;
    debug.textDebug("Found dso default values");
    for (const auto& [key, value] : environment_.settings.getItems("dso")) {
        // A stored value wins over the setting, so a default never overwrites what the store
        // already has.
        if (const auto stored = store_.valueOf(key); !stored.isNone()) {
            debug.textDebug("Variable:" + key + " already exists. With a value of:" + stored.toText());
        } else {
            debug.textDebug("Variable:" + key +
                            " does not exist yet.  Setting default value of :" + value.value_or("null"));
            store_.data()[key] = textOrNone(value);
        }
    }
}

void DeviceStoreSync::showMessage() {
    const auto& debug = environment_.debug;
    const auto key = "air." + environment_.settings.applicationId() + "_message";
    debug.textDebug("Checking for:" + key);
    if (const auto message = store_.valueOf(key); !message.isNone()) {
        debug.textDebug("Message of:" + message.toText());
        overlays_->checkOverlaysWithGameLocation(message.toText());
        store_.data()[key] = "complete";
    } else {
        debug.textDebug("No Message Found");
    }
    // Runs after the message was handled, so this value replaces "complete" and is not itself
    // shown in this pass.
    if (environment_.settings.is("clr", "true")) {
        store_.data()[key] = "appgratis.xml";
    }
}

} // namespace host
