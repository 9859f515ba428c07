#pragma once

#include "platform/loop/Signal.h"
#include "platform/modules/Value.h"

namespace platform {

/// Something that a native extension reports by itself.
struct StatusEvent {
    std::string code;
    std::string level;
    Value data; ///< What an SDK's event or callback carries besides; usually none.
};

/// A conversation with one native extension.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    /// Calls the extension's function. Throws a `common::Error` when the extension fails the call.
    virtual Value call(std::string_view function, const Value::List& arguments = {}) = 0;

    /// Raised from the loop, never from inside `call`.
    Signal<const StatusEvent&> status;
};

} // namespace platform
