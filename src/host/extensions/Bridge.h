#pragma once

#include "platform/extensions/ExtensionContext.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Runtime;
}

namespace host {

/// The host's end of one native extension, which may well be absent. Each way of calling it says what
/// becomes of an absent extension and of a call that fails.
class Bridge {
public:
    using Arguments = platform::Value::List;
    using Listener = std::function<void(const platform::StatusEvent&)>;

    Bridge(platform::Runtime& runtime, std::string_view id, std::string_view contextType = "");

    bool present() const { return context_ != nullptr; }
    /// Present, and not saying that it cannot work on this device.
    bool supported() const;
    /// Throws a `common::Error` when the extension is absent.
    void require() const;

    /// Throws a `common::Error` when the extension is absent or fails the call.
    platform::Value call(std::string_view function, const Arguments& arguments = {}) const;
    /// Gives nothing where `call` would throw.
    std::optional<platform::Value> attempt(std::string_view function, const Arguments& arguments = {}) const;
    /// For a function that answers yes or no. It is no where `call` would throw.
    bool ask(std::string_view function) const;
    /// For a function that answers a text. An answer of another kind reads as the empty text.
    std::string askText(std::string_view function, std::string_view whenAbsent,
                        std::string_view whenFailed) const;

    /// Listens, for as long as the bridge lives, to every event or to those with one code.
    void onStatus(Listener listener);
    void on(std::string_view code, Listener listener);

private:
    std::string id_;
    std::shared_ptr<platform::ExtensionContext> context_;
    platform::Connections listeners_;
};

/// Makes a bridge, and tells the developer trace of the construction, the request and its failure.
Bridge openTraced(platform::Runtime& runtime, std::string_view id, std::string_view contextType);
/// Only the request and its failure, for a bridge object that asks only while no context exists.
Bridge requestTraced(platform::Runtime& runtime, std::string_view id, std::string_view contextType);

/// A setting as an argument: one that is absent is passed on as such.
platform::Value textOrNone(const std::optional<std::string>& text);

/// The event in one line, for a log.
std::string describe(const platform::StatusEvent& event);

/// What a log shows in place of a key or a token.
inline constexpr std::string_view MASKED = "********";

} // namespace host
