#pragma once

#include "platform/modules/Value.h"

#include <cstdint>
#include <string>

namespace host {

/// Reads the arguments of a game's message or direct call. One that is missing reads as empty, or as 0.
class Arguments {
public:
    explicit Arguments(const platform::Value::List& values) : values_(values) {}

    platform::Value at(std::size_t index) const { return index < values_.size() ? values_[index] : nullptr; }
    std::string text(std::size_t index) const { return at(index).isNone() ? "" : at(index).toText(); }
    double number(std::size_t index) const { return at(index).toNumber(); }
    std::int32_t integer(std::size_t index) const { return at(index).toInt32(); }

private:
    const platform::Value::List& values_;
};

} // namespace host
