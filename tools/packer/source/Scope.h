#pragma once

#include "packer/source/Dice.h"

#include <map>
#include <string>

namespace packer {

/// The named values and the source of chance that an expression sees.
struct Scope {
    const Scope* outer = nullptr;
    Dice dice{0};
    std::map<std::string, std::string, std::less<>> values;

    /// The innermost value of that name, or null.
    const std::string* find(std::string_view name) const {
        const auto found = values.find(name);
        if (found != values.end()) {
            return &found->second;
        }
        return outer ? outer->find(name) : nullptr;
    }
};

} // namespace packer
