#include "host/apis/DeviceStores.h"

#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/storage/Records.h"

namespace host {

DeviceSharedObject& DeviceStores::prefetch(std::string pavi, std::string packageName, std::string context) {
    const std::string name = DeviceSharedObject::recordName(pavi);
    const auto [entry, isNew] = records_.try_emplace(name);
    DeviceSharedObject::Identity identity{std::move(pavi), std::move(packageName), std::move(context)};
    DeviceSharedObject& store = *stores_.emplace_back(
        std::make_unique<DeviceSharedObject>(environment_, std::move(identity), entry->second));
    if (isNew) {
        entry->second = environment_.runtime.records().load(name);
        store.fetch();
    }
    return store;
}

platform::Value DeviceStores::valueOf(std::string_view key) const {
    return instance() ? instance()->valueOf(key) : platform::Value();
}

} // namespace host
