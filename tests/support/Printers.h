#pragma once

// Readable values in the messages of failed assertions.

#include "platform/modules/Json.h"

#include <ostream>

namespace platform {

inline void PrintTo(const Value& value, std::ostream* stream) { // NOLINT(readability-identifier-naming)
    *stream << toJson(value);
}

} // namespace platform
