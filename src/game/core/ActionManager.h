#pragma once

#include "platform/loop/Signal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class Runtime;
}

namespace game {

class VariableStore;

/// Runs action strings ("setVar,x,5;showMenu,{x}") by calling the handlers registered under their names.
///
/// A registration lasts as long as its connection. One that is made while its action runs waits for the next
/// run; one that ends is not called again.
class ActionManager {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<void(const Arguments&)>;
    using Location = std::source_location;

    /// How many arguments a handler takes.
    struct Arity {
        static constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();

        std::size_t required = 0;
        std::size_t accepted = 0;
    };

    /// The id of the error that a wrong number of arguments raises.
    static constexpr int ARGUMENT_COUNT_ERROR = 2;

    ActionManager(platform::Runtime& runtime, VariableStore& variables);

    /// These three register a handler that takes exactly its parameters.
    platform::Connection registerAction(std::string_view name, std::function<void()> handler,
                                        Location location = Location::current());
    platform::Connection registerAction(std::string_view name,
                                        std::function<void(const std::string&)> handler,
                                        Location location = Location::current());
    platform::Connection registerAction(std::string_view name,
                                        std::function<void(const std::string&, const std::string&)> handler,
                                        Location location = Location::current());
    platform::Connection registerAction(std::string_view name, Arity arity, Handler handler,
                                        Location location = Location::current());

    /// Ends a registration. Its name stays known, and so never reaches the "DEFAULT" handlers.
    static void unregister(platform::Connection& registration) { registration.cancel(); }

    /// Runs each action of the string in turn. An error, a wrong number of arguments included, ends the whole
    /// string and passes to the caller. The string is copied first, so a handler may destroy its owner.
    void doAction(std::string_view action);

    /// Forgets every registration.
    void clear();
    /// For leak checks.
    std::size_t handlerCount(std::string_view name) const;

    /// Which code registered which name, one entry per registration, for the whole run.
    std::string registrationLog() const;
    /// For memory checks: how many pieces the log is kept in.
    std::size_t registrationLogSize() const { return logEntries_.size() + log_.size(); }
    /// Sends the actions' documentation and the log to the documentation service, and shows its answer.
    void generateReport();

private:
    using Handlers = platform::Signal<const Arguments&>;

    /// The log keeps each registration's entry once, and the order as runs of one entry: every menu change
    /// registers the same handlers from the same code again.
    struct LogRun {
        std::uint32_t entry;
        std::uint32_t count;
    };

    void runAction(std::string_view action);

    platform::Runtime& runtime_;
    VariableStore& variables_;
    std::map<std::string, Handlers, std::less<>> handlers_;
    void log(std::string_view name, const Location& location);

    std::vector<const std::string*> logEntries_; ///< The keys of the index, by number.
    std::unordered_map<std::string, std::uint32_t> logEntryIndex_;
    std::vector<LogRun> log_;
    int depth_ = 0;
    platform::Connections reports_;
};

} // namespace game
