#pragma once

#include "host/apis/DeviceSharedObject.h"

namespace host {

/// Makes and keeps the run's device shared store, of which there may be none.
class DeviceStores {
public:
    explicit DeviceStores(Environment& environment) : environment_(environment) {}

    /// Makes a store, which becomes the `instance`. Only the first store of a device fetches; later ones
    /// share its record.
    DeviceSharedObject& prefetch(std::string pavi, std::string packageName = "", std::string context = "");

    /// Null until the first `prefetch`.
    DeviceSharedObject* instance() const { return stores_.empty() ? nullptr : stores_.back().get(); }
    /// None when the key holds no value, or there is no store.
    platform::Value valueOf(std::string_view key) const;

private:
    Environment& environment_;
    std::map<std::string, platform::Value::Map> records_;
    std::vector<std::unique_ptr<DeviceSharedObject>> stores_;
};

} // namespace host
