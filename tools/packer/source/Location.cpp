/*
 * Formats an error's place; without a file the reason stands alone.
 */
#include "packer/source/Location.h"

#include <fmt/format.h>

namespace packer {

std::string Location::describe(const std::string& reason) const {
    return file ? fmt::format("{}:{}: {}", *file, line, reason) : reason;
}

} // namespace packer
