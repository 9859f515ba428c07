#pragma once

// Writing and recognising web addresses.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

/// Keys with their values, in the order in which they are sent.
using UrlFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but ASCII letters, digits, "-", ".", "_", "~" and those of `alsoKept`.
std::string encodeComponent(std::string_view text, std::string_view alsoKept = "");

/// "key=value&key=value", keys and values percent-encoded: a query, or the body of a form.
std::string encodeFields(const UrlFields& fields);

/// Whether `address` begins with "http://" or "https://", in any case.
bool isWebAddress(std::string_view address);

} // namespace common
