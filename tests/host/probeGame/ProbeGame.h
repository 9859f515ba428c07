#pragma once

#include "platform/display/Container.h"
#include "platform/modules/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace test {

/// The main object of the library "probeGame": a game that notes what the host tells it, and says what the
/// test tells it to. The module's `main` picks its kind:
///
/// - "Outdated": its protocol class has nothing but the two entry points that the host cannot do without.
/// - "Classless": it has no protocol class.
/// - "Impatient": it asks to quit during the handshake.
/// - anything else: an up-to-date game.
struct ProbeGame : platform::Container {
    static constexpr auto ID = "com.quillmarsh.probe";

    void send(const std::string& command, platform::Value::List arguments = {}) const {
        callback({command, ID, std::move(arguments)});
    }

    /// A direct call. Throws when the host does not offer it.
    platform::Value call(const std::string& operation, const platform::Value::List& arguments = {}) const {
        return fields.at("wrapperAPI").object()->call(operation, arguments);
    }

    platform::Runtime* runtime = nullptr; ///< Gone once the game has been unloaded.
    platform::Value::Map fields;          ///< Those of the protocol class and of its `config`.
    platform::Value::Map fieldsAtHandshake;
    platform::Value::Function callback;
    std::vector<std::string> notices; ///< "__dispose" counts as one.
    std::function<void(const std::string& notice)> onNotice;
};

} // namespace test
