#pragma once

// What comes from outside, each kind fed to the real code that takes it. Errors are expected and ignored: a
// find is a crash, a hang, a leak or undefined behaviour.

#include <span>
#include <string_view>

namespace fuzz {

struct Target {
    std::string_view name; ///< Also the folder below cases/ that holds its seeds and its past finds.
    void (*run)(std::string_view input);
};

std::span<const Target> targets();

} // namespace fuzz
