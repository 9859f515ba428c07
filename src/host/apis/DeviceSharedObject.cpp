/*
 * Keeps a device's record of keys and values in step with a server and stores it locally. fetch()
 * asks for the server's values; merge() lays them over the record, writes it and announces the
 * sync, while save() posts the client's keys back. A timeout, a failed request or an unreadable
 * answer leads to dsoOffline(). In the desktop context no request goes out. The server's own keys
 * share the record under a prefix of their own, and are held back from what is posted.
 */
#include "host/apis/DeviceSharedObject.h"

#include "common/Error.h"
#include "host/apis/APIClient.h"
#include "host/settings/Environment.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/modules/Json.h"
#include "platform/storage/Records.h"

#include <fmt/format.h>

#include <utility>

namespace host {

using platform::Value;

namespace {

constexpr double FETCH_TIMEOUT = 20'000;
/// The context in which the server is never asked.
constexpr std::string_view DESKTOP = "desktop";
constexpr std::string_view SETTING_PREFIX = "s.";
constexpr const char* PACKAGE_NAMES_KEY = "s:packageNames";

bool isServerKey(std::string_view key) {
    // "s.volume" and "s:packageNames" belong to the server, while "score" is the client's, since
    // its second character is neither a dot nor a colon.
    return key.starts_with(SETTING_PREFIX) || key.starts_with("s:");
}

/// The keys that an answer sets; none when one of its members has the wrong type.
std::optional<Value::Map> changesOf(const Value& answer) {
    const Value clientKeys = answer.member("subObjects");
    const Value settings = answer.member("serverSettings");
    const Value packages = answer.member("packageNames");
    // The client's keys must be a map; the other two members may be absent but not of another
    // type. Checking all three before anything is copied keeps a partly malformed answer from
    // being applied in part.
    if (!clientKeys.map() || !(settings.isNone() || settings.map()) ||
        !(packages.isNone() || packages.list())) {
        return std::nullopt;
    }

    Value::Map changes = *clientKeys.map();
    if (settings.map()) {
        for (const auto& [name, value] : *settings.map()) {
            // A setting "volume" is stored as "s.volume", the form in which getServerSetting()
            // looks it up.
            changes[std::string(SETTING_PREFIX) + name] = value;
        }
    }
    Value::List packageNames;
    if (packages.list()) {
        for (const Value& name : *packages.list()) {
            packageNames.emplace_back(name.toText());
        }
    }
    // Set even when the answer names no packages, so an absent list replaces the stored one with
    // an empty list.
    changes[PACKAGE_NAMES_KEY] = std::move(packageNames);
    return changes;
}

void logRequest(const platform::HttpRequest& request, const DebugLog& debug) {
    const std::string rule = "|-----------------------";
    debug.textDebug(rule);
    debug.textDebug("| DUMPING DSO REQUEST");
    debug.textDebug(rule);
    debug.textDebug("| URI:     " + request.url);
    debug.textDebug(fmt::format("| Method:  {}", request.body ? "POST" : "GET"));
    debug.textDebug(fmt::format("| Headers: ({} total)", request.headers.size()));
    for (const auto& [name, value] : request.headers) {
        debug.textDebug(fmt::format("|          {}: {}", name, value));
    }
    debug.textDebug(rule);
}

} // namespace

DeviceSharedObject::DeviceSharedObject(Environment& environment, Identity identity, Value::Map& record)
    : environment_(environment), identity_(std::move(identity)), record_(record) {}

std::string DeviceSharedObject::recordName(const std::string& pavi) {
    return pavi.empty() ? "unknown" : pavi;
}

void DeviceSharedObject::fetch() {
    if (identity_.context == DESKTOP) {
        dsoOffline();
        return;
    }
    // Ends the wait for a request that neither answers nor fails.
    timeout_ = environment_.runtime.scheduler().after(FETCH_TIMEOUT, [this] {
        environment_.debug.textDebug("Manual Timeout triggered.  DSO if offline.");
        dsoOffline();
    });
    // Having no body marks this as the fetch; save() uses the same path with one.
    request("", std::nullopt);
}

platform::Connection DeviceSharedObject::addEventListener(std::string_view type,
                                                          std::function<void()> listener) {
    // The type is copied into the listener, because the view passed in may not last as long. One
    // signal carries every event, so each listener picks out its own by name.
    return events_.connect([type = std::string(type), listener = std::move(listener)](std::string_view sent) {
        if (sent == type) {
            listener();
        }
    });
}

// A missing key gives an empty value, which looks the same to the caller as a stored empty one.
Value DeviceSharedObject::valueOf(std::string_view key) const {
    const auto found = record_.find(key);
    return found == record_.end() ? Value() : found->second;
}

Value DeviceSharedObject::getPackageNames() const {
    return valueOf(PACKAGE_NAMES_KEY);
}

Value DeviceSharedObject::getServerSetting(const std::string& name) const {
    return valueOf(std::string(SETTING_PREFIX) + name);
}

void DeviceSharedObject::dump() const {
    const DebugLog& debug = environment_.debug;
    debug.textDebug("Dump--------------");
    if (!open_) {
        debug.textDebug("How is it null?");
        return;
    }
    for (const auto& [key, value] : record_) {
        debug.textDebug(fmt::format("{}: {}", key, value.toText()));
    }
}

// The name of the changed property is ignored, as save() posts all the client's keys each time.
void DeviceSharedObject::setDirty(std::string_view) {
    save();
}

void DeviceSharedObject::setProperty(const std::string& key, Value value) {
    record_[key] = std::move(value);
    // This posts the change but does not write the local record; flush(), close() or the next
    // merge does that.
    save();
}

std::string DeviceSharedObject::flush(std::size_t) {
    save();
    // The result speaks for the local write alone, since the post has merely been started by then.
    return writeRecord() ? "flushed" : "failed";
}

void DeviceSharedObject::transmitEvent(const std::string& event, const Value& data) {
    request("event", platform::toJson(Value::Map{{"event", event}, {"data", data}}));
}

void DeviceSharedObject::dsoOffline() {
    // Several paths can lead here for one outage, such as the timeout and then a failed request;
    // the exchange lets the first one announce it and silences the rest.
    if (!std::exchange(offline_, true)) {
        timeout_.cancel();
        events_.emit(EVENT_OFFLINE);
    }
}

void DeviceSharedObject::close() {
    // Must come before `open_` is cleared, because writeRecord() refuses to write a closed record.
    flush();
    open_ = false;
}

void DeviceSharedObject::connect(const Value&, const Value&) {
    throw common::Error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send(const Value::List&) {
    throw common::Error("send() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::save() {
    // The server's keys are removed from a copy, so they stay readable in the record itself.
    Value::Map clientKeys = record_;
    std::erase_if(clientKeys, [](const auto& entry) { return isServerKey(entry.first); });
    request("", platform::toJson(std::move(clientKeys)));
}

void DeviceSharedObject::request(std::string_view path, std::optional<std::string> body) {
    // Saves and transmitted events end here without a word on the desktop, where the record lives
    // on through local writes alone.
    if (identity_.context == DESKTOP) {
        return;
    }
    platform::Runtime& runtime = environment_.runtime;
    platform::HttpRequest request{
        .url = runtime.descriptor().deployment("deviceStoreServer").append(path),
        .body = std::move(body),
        .headers = {{"dso-pavi", identity_.pavi},
                    {"dso-package", identity_.packageName},
                    {"dso-ctx", identity_.context}},
        .mostBytes = LONGEST_ANSWER,
    };
    logRequest(request, environment_.debug);
    const auto failed = [this](const platform::Failure& failure) {
        environment_.debug.textDebug("DSO: IO Error event:" + failure.message);
        dsoOffline();
    };
    requests_ += runtime.http().send(
        std::move(request), {.done = std::bind_front(&DeviceSharedObject::merge, this), .failed = failed});
}

void DeviceSharedObject::merge(std::string_view body) {
    timeout_.cancel();
    const auto answer = platform::parseJson(body);
    // JSON of any kind without this member is ignored, an array or a number as much as an object.
    if (answer && !(answer->map() && answer->map()->contains("subObjects"))) {
        return;
    }
    auto changes = answer ? changesOf(*answer) : std::nullopt;
    if (!changes) {
        // To call this a sync would have the start-up post its defaults over the server's values.
        environment_.debug.textDebug("DSO: the server's answer cannot be read.");
        dsoOffline();
        return;
    }
    // Keys that the answer does not mention keep their local values; a merge adds and replaces but
    // removes nothing.
    for (auto& [key, value] : *changes) {
        record_[key] = std::move(value);
    }
    synced_ = true;
    writeRecord();
    // Sent last, so that listeners already find the merged values in the record. A failed local
    // write does not hold it back.
    events_.emit(EVENT_SYNCED);
}

bool DeviceSharedObject::writeRecord() const {
    if (!open_) {
        return false;
    }
    try {
        environment_.runtime.records().save(recordName(identity_.pavi), record_);
        return true;
    } catch (const common::Error& error) {
        // The error is logged and turned into a result, so a storage failure reaches the caller of
        // flush() as "failed" and not as an exception.
        environment_.runtime.log().error(error.what());
        return false;
    }
}

} // namespace host
