#pragma once

#include "platform/loop/Signal.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Runs the action strings of the host's overlays: "name,argument,argument;name". It substitutes nothing.
///
/// A handler that takes another number of arguments than its action carries is not called: `doAction` throws,
/// and the rest of the string does not run.
class ActionManager {
public:
    using Text = const std::string&;

    /// Handlers under this name are given, whole, each action whose name nobody has registered.
    static constexpr std::string_view DEFAULT = "DEFAULT";

    platform::Connection registerAction(const std::string& name, std::function<void()> handler);
    platform::Connection registerAction(const std::string& name, std::function<void(Text)> handler);
    platform::Connection registerAction(const std::string& name, std::function<void(Text, Text)> handler);
    /// The name stays known, so its actions still do not go to the default handlers.
    static void unregister(platform::Connection& registration) { registration.cancel(); }
    void clear() { handlers_.clear(); }

    void doAction(std::string_view actions);

private:
    using Arguments = std::vector<std::string>;

    platform::Connection add(const std::string& name, std::size_t argumentCount,
                             std::function<void(const Arguments&)> handler);
    void run(const std::string& action);

    std::map<std::string, platform::Signal<const Arguments&>, std::less<>> handlers_;
};

} // namespace host
