#pragma once

#include "platform/modules/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Scope;
}

namespace host {

class Arguments;

/// The host's one handle on a game's protocol class.
///
/// What the game's code throws is reported as the game's own error and never reaches the host. The game may
/// have the proxy destroyed from inside any of its calls.
class ApiProxy {
public:
    using Callback =
        std::function<void(const std::string& name, const std::string& gameId, const Arguments&)>;

    ApiProxy(std::shared_ptr<platform::Object> apiClass, std::shared_ptr<platform::Scope> gameScope,
             Callback apiCallback);

    const platform::Object& apiClass() const { return *apiClass_; }
    /// None when the game's protocol class is too old to say.
    std::optional<bool> gameHandlesBackButton() const;

    void tellGameAPIReady() const;
    void notifyGame(const std::string& name) const;
    void dispose() const;

private:
    void call(const char* operation, const platform::Value::List& arguments) const;

    std::shared_ptr<platform::Object> apiClass_;
    std::shared_ptr<platform::Scope> gameScope_;
    std::shared_ptr<const Callback> apiCallback_;
};

} // namespace host
