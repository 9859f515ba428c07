#pragma once

#include "platform/loop/Signal.h"
#include "platform/modules/Value.h"

#include <optional>

namespace host {

struct Environment;

/// The device's shared store: one record of named values, kept on the device and in step with the
/// device-store server. Its readers see the values of the last run until the server has answered.
///
/// Keys that begin with "s." or "s:" are the server's own, and are never sent back to it.
class DeviceSharedObject {
public:
    /// Sent after each answer that was merged.
    static constexpr std::string_view EVENT_SYNCED = "dso_synced";
    /// Sent once at most. An answer may still be merged afterwards.
    static constexpr std::string_view EVENT_OFFLINE = "dso_offline";

    /// Whose record it is. Each request tells the server all three.
    struct Identity {
        std::string pavi;
        std::string packageName;
        std::string context;
    };

    /// Made by `DeviceStores::prefetch`. `record` outlives the store.
    DeviceSharedObject(Environment& environment, Identity identity, platform::Value::Map& record);
    DeviceSharedObject(const DeviceSharedObject&) = delete;
    DeviceSharedObject& operator=(const DeviceSharedObject&) = delete;

    /// The name of the local record of a device.
    static std::string recordName(const std::string& pavi);

    /// Asks the server for its values. In the context "desktop" the store goes offline instead, at once.
    void fetch();

    platform::Connection addEventListener(std::string_view type, std::function<void()> listener);
    bool synced() const { return synced_; }

    /// A change made here is neither saved nor sent until `flush`, `setProperty` or `setDirty`.
    platform::Value::Map& data() { return record_; }
    /// None when the key holds no value.
    platform::Value valueOf(std::string_view key) const;
    platform::Value getPackageNames() const;
    platform::Value getServerSetting(const std::string& name) const;
    /// Writes every key and its value to the debug log.
    void dump() const;

    // These two send all the client's keys, and do not write the local record.
    void setDirty(std::string_view key);
    void setProperty(const std::string& key, platform::Value value = {});
    /// Sends the client's keys and writes the local record, in as much room as it takes. Gives "flushed",
    /// or "failed" when the record could not be written.
    std::string flush(std::size_t minimumDiskSpace = 0);
    void transmitEvent(const std::string& event, const platform::Value& data = "");
    void dsoOffline();
    /// Flushes, and writes the local record no more.
    void close();

    // What a shared object offers elsewhere and this one does not. The first two throw a `common::Error`.
    [[noreturn]] void connect(const platform::Value& connection, const platform::Value& parameters = {});
    [[noreturn]] void send(const platform::Value::List& arguments = {});
    void clear() {}

private:
    void save();
    void request(std::string_view path, std::optional<std::string> body);
    void merge(std::string_view body);
    bool writeRecord() const;

    Environment& environment_;
    Identity identity_;
    platform::Value::Map& record_;
    bool open_ = true;
    bool synced_ = false;
    bool offline_ = false;
    platform::Signal<std::string_view> events_;
    platform::Connection timeout_;
    platform::Connections requests_;
};

} // namespace host
