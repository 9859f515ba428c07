#pragma once

#include "platform/loop/Connection.h"

#include <vector>

namespace host {

class DeviceSharedObject;
class GameWrapper;
class OverlayManager;
struct Environment;

/// Acts on the device shared store's first sync (default values, the server's message) and on its going
/// offline.
///
/// The store is started a second before there are overlays to show its message, so its events wait for
/// `deliverTo`.
class DeviceStoreSync {
public:
    DeviceStoreSync(Environment& environment, DeviceSharedObject& store);
    DeviceStoreSync(const DeviceStoreSync&) = delete;
    DeviceStoreSync& operator=(const DeviceStoreSync&) = delete;

    void deliverTo(OverlayManager& overlays, const GameWrapper& gameWrapper);

private:
    using Handler = void (DeviceStoreSync::*)();

    void handle(Handler handler);
    void dsoReady();
    void dsoOffline();
    void storeDefaults();
    void showMessage();

    Environment& environment_;
    DeviceSharedObject& store_;
    OverlayManager* overlays_ = nullptr;
    const GameWrapper* gameWrapper_ = nullptr;
    std::vector<Handler> held_;
    platform::Connection synced_;
    platform::Connection offline_;
};

} // namespace host
