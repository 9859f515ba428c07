#pragma once

#include "packer/source/Scope.h"

#include <string>
#include <string_view>

namespace packer {

/// The value of an expression such as "x + w / 2" or "lit ? shade(colour, .3) : colour". Values are texts,
/// read as numbers where an operator needs one.
std::string evaluate(std::string_view expression, Scope& scope);

/// `text` with each "${expression}" replaced by its value.
std::string substitute(std::string_view text, Scope& scope);

/// Everything is true but "", "0" and "false".
bool isTrue(std::string_view value);

} // namespace packer
