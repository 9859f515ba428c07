/*
 * Runs the action strings that connect the game's parts, and keeps a log of who registered what.
 * Every `registerAction` overload ends in the one that takes an arity, which logs the registration
 * and connects a handler under the name. `doAction` cuts a string into actions, fills in the
 * variables and passes each to `runAction`, which finds the handlers by name. Handlers may call
 * `doAction` again, so the nesting is counted and limited. `generateReport` sends the log together
 * with the table of actions.
 */
#include "game/core/ActionManager.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "game/core/ActionDocumentation.h"
#include "game/core/Utility.h"
#include "game/core/variables/VariableStore.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/modules/Json.h"

#include <fmt/core.h>

namespace game {

namespace {

/// Far deeper than honest markup nests, and far short of the end of the stack.
constexpr int MAX_DEPTH = 64;

/// Counts one level of nesting for as long as it lives.
class Nesting {
public:
    // The prefix increment yields the counter itself, so the reference is bound to it and not to a
    // copy.
    explicit Nesting(int& depth) : depth_(++depth) {}
    // A copy would lower the counter a second time when it is destroyed.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    // Runs when an exception leaves the scope too, so a failing action does not use up depth for
    // good.
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

std::string describe(const ActionManager::Location& location) {
    constexpr std::string_view SOURCE_FOLDER = "src/";
    const std::string_view file = location.file_name();
    if (const auto folder = file.rfind(SOURCE_FOLDER); folder != std::string_view::npos) {
        return fmt::format("{} on line {}", file.substr(folder + SOURCE_FOLDER.size()), location.line());
    }
    const std::string_view function = location.function_name();
    return std::string(function.empty() ? "unknown" : function);
}

} // namespace

ActionManager::ActionManager(platform::Runtime& runtime, VariableStore& variables)
    : runtime_(runtime), variables_(variables) {}

platform::Connection ActionManager::registerAction(std::string_view name, std::function<void()> handler,
                                                   Location location) {
    // The location is passed on, so the log names the place the caller gave and not this wrapper.
    return registerAction(
        name, {0, 0}, [handler = std::move(handler)](const Arguments&) { handler(); }, location);
}

platform::Connection ActionManager::registerAction(std::string_view name,
                                                   std::function<void(const std::string&)> handler,
                                                   Location location) {
    // The arity is checked before the handler runs, so `given[0]` exists.
    return registerAction(
        name, {1, 1}, [handler = std::move(handler)](const Arguments& given) { handler(given[0]); },
        location);
}

platform::Connection
ActionManager::registerAction(std::string_view name,
                              std::function<void(const std::string&, const std::string&)> handler,
                              Location location) {
    return registerAction(
        name, {2, 2}, [handler = std::move(handler)](const Arguments& given) { handler(given[0], given[1]); },
        location);
}

platform::Connection ActionManager::registerAction(std::string_view name, Arity arity, Handler handler,
                                                   Location location) {
    // The handler below outlives this call, while the view's text may not; hence the copy.
    const std::string key(name);
    log(key, location);
    // A name can have several handlers, and an action reaches them all. Each checks the count
    // against its own arity.
    return handlers_[key].connect([key, arity, handler = std::move(handler)](const Arguments& given) {
        // With an arity of {1, 2}, no argument gives "it requires 1, got 0" and three give "it
        // accepts 2, got 3".
        if (given.size() < arity.required || given.size() > arity.accepted) {
            throw common::Error(fmt::format("Argument count mismatch on the action \"{}\": {} {}, got {}.",
                                            key, given.size() < arity.required ? "it requires" : "it accepts",
                                            given.size() < arity.required ? arity.required : arity.accepted,
                                            given.size()),
                                ARGUMENT_COUNT_ERROR);
        }
        handler(given);
    });
}

void ActionManager::doAction(std::string_view action) {
    const Nesting nesting(depth_);
    // Counts calls within calls, not the parts of one string: 64 levels run, and the 65th throws.
    if (depth_ > MAX_DEPTH) {
        throw common::Error(fmt::format("The action \"{}\" leads back to itself without end.", action));
    }
    // Splitting comes first, so that a ";" in a variable's value never starts an action.
    for (const std::string& part : common::split(action, ';')) {
        // Done as each part's turn comes, so a part sees the variables that the parts before it
        // have set. A "," in a value still separates arguments, for `runAction` splits after this.
        runAction(Utility(variables_, runtime_.random()).replaceText(part));
    }
}

void ActionManager::runAction(std::string_view action) {
    Arguments fields = common::split(action, ',');
    // The lookup goes by name alone and does not ask whether a handler is still connected. For
    // "playSound,click" the name is taken off, and the handlers get just "click".
    if (const auto named = handlers_.find(fields.front()); named != handlers_.end()) {
        fields.erase(fields.begin());
        named->second.emit(fields);
    } else if (const auto fallback = handlers_.find("DEFAULT"); fallback != handlers_.end()) {
        // Gets the whole action as a single argument, commas and all, so a "DEFAULT" handler has
        // to accept one.
        fallback->second.emit({std::string(action)});
    }
}

void ActionManager::clear() {
    // Only the handlers go; the registration log stays for the report.
    handlers_.clear();
}

std::size_t ActionManager::handlerCount(std::string_view name) const {
    // Uses `find` because `[]` would add an entry for a name that was merely asked about.
    const auto found = handlers_.find(name);
    return found == handlers_.end() ? 0 : found->second.size();
}

// Stores each distinct text once and the order as runs of indexes. Registering A, A, B, A keeps
// two texts and the runs {0, 2}, {1, 1}, {0, 1}.
void ActionManager::log(std::string_view name, const Location& location) {
    std::string entry = fmt::format("{}:\n\t{}\n", name, describe(location));
    const auto [found, added] =
        logEntryIndex_.try_emplace(std::move(entry), static_cast<std::uint32_t>(logEntries_.size()));
    if (added) {
        // Points at the map's own key, which therefore has to stay in place as long as the log is
        // used.
        logEntries_.push_back(&found->first);
    }
    const std::uint32_t index = found->second;
    // A run that has reached the largest count is followed by a new one, so the count never wraps
    // to 0.
    if (!log_.empty() && log_.back().entry == index &&
        log_.back().count < std::numeric_limits<std::uint32_t>::max()) {
        ++log_.back().count;
    } else {
        log_.push_back({index, 1});
    }
}

std::string ActionManager::registrationLog() const {
    std::string text;
    for (const auto& [entry, count] : log_) {
        // Writes the runs out in full again, one entry for each registration, in the order they
        // came.
        for (std::uint32_t repeat = 0; repeat < count; ++repeat) {
            text += *logEntries_[entry];
        }
    }
    return text;
}

void ActionManager::generateReport() {
    platform::Value::Map report = actionDocumentation();
    report["_log"] = fmt::format("<h3>ActionManager Log:</h3><pre>\n\n\n"
                                 "------------ ActionManager Function Registrations ------------\n"
                                 "{}\n{}\n\n\n</pre>",
                                 registrationLog(), std::string(62, '-'));
    const std::string address =
        runtime_.descriptor().deployment("documentationServer") + "tools/documentor.php";
    reports_ += runtime_.http().send({.url = address, .body = platform::toJson(report)},
                                     {.done = [this](const std::string& answer) {
                                         // Set before the menu is shown, so the answer is in the
                                         // variable when the menu is built.
                                         variables_.set("actionManagerDocumentationUrl", answer);
                                         doAction("showMenu,actionManagerDocumentation");
                                     }});
}

} // namespace game
