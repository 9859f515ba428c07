/*
 * Carries calls both ways between the host and a game's protocol class. Calls to the game go
 * through call, which runs them in the game's scope; messages from the game arrive through the
 * callback handed over by tellGameAPIReady.
 */
#include "host/shell/hosting/ApiProxy.h"

#include "host/shell/hosting/Arguments.h"
#include "platform/loop/Scope.h"
#include "platform/modules/Object.h"

namespace host {

using platform::Value;

// The callback is held by a shared pointer so that the game can be given a weak one, which expires
// with this proxy.
ApiProxy::ApiProxy(std::shared_ptr<platform::Object> apiClass, std::shared_ptr<platform::Scope> gameScope,
                   Callback apiCallback)
    : apiClass_(std::move(apiClass)),
      gameScope_(std::move(gameScope)),
      apiCallback_(std::make_shared<const Callback>(std::move(apiCallback))) {}

std::optional<bool> ApiProxy::gameHandlesBackButton() const {
    if (!apiClass_->hasField("gameHandlesBackButton")) {
        return std::nullopt;
    }
    return apiClass_->get("gameHandlesBackButton").toFlag();
}

void ApiProxy::tellGameAPIReady() const {
    // A game that has quit finishes the handler that it was in. Nothing that it still sends is heard.
    const Value::Function callback = [listener = std::weak_ptr(apiCallback_)](const Value::List& values) {
        // The lock also keeps the callback alive while it runs, even if the message leads to the
        // destruction of this proxy.
        if (const auto apiCallback = listener.lock()) {
            const Arguments message(values);
            // Arguments keeps only a reference to its list, so both this value and the empty list
            // below need names that last through the call. A third argument that is no list reads
            // as an empty one.
            const auto arguments = message.at(2);
            const Value::List none;
            (*apiCallback)(message.text(0), message.text(1),
                           Arguments(arguments.list() ? *arguments.list() : none));
        }
        return Value();
    };
    call("__containerReady", {callback});
}

void ApiProxy::notifyGame(const std::string& name) const {
    call("__onContainerMessage", {name, Value::List{0}});
}

void ApiProxy::dispose() const {
    // Not every protocol class has this operation, so one without it is left alone.
    if (apiClass_->hasOperation("__dispose")) {
        call("__dispose", {});
    }
}

void ApiProxy::call(const char* operation, const Value::List& arguments) const {
    // Local copies, because the game may destroy this proxy during the call and the members would
    // go with it.
    const auto apiClass = apiClass_;
    const auto scope = gameScope_;
    scope->run([&] { apiClass->call(operation, arguments); });
}

} // namespace host
