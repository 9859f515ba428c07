#pragma once

#include "platform/loop/Connection.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
class TextField;
} // namespace platform

namespace host {

/// The picker's greeting, in which the player can write a name that lasts from run to run. Writing the reveal
/// code in its place shows the device's id, for support to ask for.
class PlayerNameField {
public:
    explicit PlayerNameField(platform::Runtime& runtime) : runtime_(runtime) {}

    void bindName(std::shared_ptr<platform::TextField> field);
    void bindDeviceId(std::shared_ptr<platform::TextField> field, const std::string& deviceId);

private:
    void clearPlayerName();
    void checkPlayerName();
    void setPlayerName();
    void revealDeviceIdFor(const std::string& name) const;
    void greet();
    void save() const;

    platform::Runtime& runtime_;
    std::string playerName_;
    std::shared_ptr<platform::TextField> playerNameField_;
    std::shared_ptr<platform::TextField> deviceIdField_;
    platform::Connections editing_;
};

} // namespace host
