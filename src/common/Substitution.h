#pragma once

// Putting the values of variables into a text that names them between braces.

#include <functional>
#include <string>
#include <string_view>

namespace common {

using VariableLookup = std::function<std::string(const std::string& name)>;

/// Replaces the name between the first "{" and the first "}", braces included, by its value, and repeats
/// on the result, so that a value may name another variable.
///
/// It always ends: when a pass changes nothing, and after a bounded number of passes or at a bounded length
/// where variables name each other in a circle. What has been substituted so far is then the answer.
std::string substitute(std::string_view text, const VariableLookup& valueOf);

} // namespace common
