#pragma once

// JSON text to values and back.

#include "platform/modules/Value.h"

#include <optional>

namespace platform {

/// Nothing when `text` is not JSON, or is nested deeper than any honest answer is.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON, members in the order of their names. What JSON cannot hold (NaN, a function) is null.
std::string toJson(const Value& value);

} // namespace platform
