#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// A link, split at its first "://".
struct SimpleURL {
    static SimpleURL parseString(std::string_view link);

    /// The link as it was before the split.
    std::string toString() const;

    std::optional<std::string> protocol;
    std::string rest;
};

} // namespace host
