#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace platform {

class Log;
class Scheduler;

/// What a desktop has in place of phone extensions and ad SDKs: for each extension, a script that says how
/// it answers and which events it raises.
///
///     { "events": [ {"code": "ready", "after": 100} ],
///       "calls": {
///         "getId": {"answer": "abc"},
///         "start": {"fail": "no licence"},
///         "show":  [ {"events": [ {"code": "failed", "level": "error", "data": {}} ]}, {"answer": true} ] }
///         }
///
/// The outer "events" are raised on each new context. A list of reactions serves one call each, and its last
/// one all later calls. A function that the script does not name answers none.
class StandIns {
public:
    struct Call {
        std::string extension;
        std::string contextType;
        std::string function;
        Value::List arguments;
    };

    explicit StandIns(const Log& log);

    /// Makes the extension present, or gives it a new script. Throws a `common::Error` that names
    /// `fileName` when `script` is not a JSON object.
    void install(const std::string& id, std::string_view script, const std::string& fileName);

    bool isPresent(std::string_view id) const;
    std::shared_ptr<ExtensionContext> createContext(Scheduler& scheduler, std::string_view id,
                                                    std::string_view type);

    /// Raises `event` on every context of the extension, as if its script had.
    void raise(std::string_view id, const StatusEvent& event);

    /// Every call, with its arguments. The log gets only its name, since arguments hold keys and tokens.
    Signal<const Call&> called;

private:
    class Context;
    struct Extension;

    const Log& log_;
    std::map<std::string, std::shared_ptr<Extension>, std::less<>> extensions_;
};

} // namespace platform
