/*
 * Passes calls to a native extension through a context that is null when the extension is absent.
 * `call` lets a failure escape as an exception, while `attempt` turns it into an empty optional;
 * `supported`, `ask` and `askText` build on `attempt` and choose their own answer for that case.
 * Status listeners are held by the bridge and end with it.
 */
#include "host/extensions/Bridge.h"

#include "common/Error.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace host {

Bridge::Bridge(platform::Runtime& runtime, std::string_view id, std::string_view contextType)
    : id_(id), context_(runtime.extensions().createContext(id, contextType)) {}

bool Bridge::supported() const {
    // An extension without such a test answers none, and works wherever it is present.
    const auto answer = attempt("isSupported");
    // An empty optional means no; an answer of none means yes.
    return answer && (answer->isNone() || answer->toFlag());
}

void Bridge::require() const {
    if (!context_) {
        throw common::Error(fmt::format("The extension {} is not present.", id_));
    }
}

platform::Value Bridge::call(std::string_view function, const Arguments& arguments) const {
    require();
    return context_->call(function, arguments);
}

std::optional<platform::Value> Bridge::attempt(std::string_view function, const Arguments& arguments) const {
    if (!context_) {
        return std::nullopt;
    }
    try {
        return context_->call(function, arguments);
    } catch (const common::Error&) {
        // Only `common::Error` is swallowed here; an exception of another type still reaches the
        // caller.
        return std::nullopt;
    }
}

bool Bridge::ask(std::string_view function) const {
    return attempt(function).value_or(false).toFlag();
}

std::string Bridge::askText(std::string_view function, std::string_view whenAbsent,
                            std::string_view whenFailed) const {
    const auto answer = attempt(function);
    if (!answer) {
        // `attempt` gives the same empty result for an absent extension and a failed call, so
        // `present` tells them apart.
        return std::string(present() ? whenFailed : whenAbsent);
    }
    return answer->text() ? *answer->text() : "";
}

void Bridge::onStatus(Listener listener) {
    // Without a context the listener is dropped and will never be called.
    if (context_) {
        listeners_ += context_->status.connect(std::move(listener));
    }
}

void Bridge::on(std::string_view code, Listener listener) {
    // The code is copied because the listener outlives this call, and the text behind the view may
    // not.
    onStatus([code = std::string(code), listener = std::move(listener)](const platform::StatusEvent& event) {
        if (event.code == code) {
            listener(event);
        }
    });
}

Bridge openTraced(platform::Runtime& runtime, std::string_view id, std::string_view contextType) {
    runtime.log().trace(fmt::format("in {} Constructor", contextType));
    return requestTraced(runtime, id, contextType);
}

Bridge requestTraced(platform::Runtime& runtime, std::string_view id, std::string_view contextType) {
    runtime.log().trace("Creating extension context.");
    Bridge bridge(runtime, id, contextType);
    if (!bridge.present()) {
        runtime.log().trace("Failed to create extension context.");
    }
    // The bridge is returned even without a context, so callers must check `present` or use calls
    // that tolerate absence.
    return bridge;
}

platform::Value textOrNone(const std::optional<std::string>& text) {
    return text ? platform::Value(*text) : platform::Value();
}

std::string describe(const platform::StatusEvent& event) {
    const std::string data = event.data.isNone() ? "" : " data=" + event.data.toText();
    return fmt::format(R"([StatusEvent code="{}" level="{}"{}])", event.code, event.level, data);
}

} // namespace host
