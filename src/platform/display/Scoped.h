#pragma once

#include "platform/loop/Scope.h"

namespace platform {

/// Runs `action` inside `scope`; without one, what it throws goes to the caller.
template <typename Action>
void runIn(const std::shared_ptr<Scope>& scope, const Action& action) {
    if (scope) {
        scope->run(action);
    } else {
        action();
    }
}

template <typename... Args>
void emitIn(const std::shared_ptr<Scope>& scope, const Signal<Args...>& signal,
            std::type_identity_t<Args>... args) {
    if (!signal.empty()) {
        runIn(scope, [&] { signal.emit(args...); });
    }
}

} // namespace platform
