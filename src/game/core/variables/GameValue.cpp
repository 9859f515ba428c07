/*
 * Converts and compares the variant that a game variable holds. The numeric reading is the centre:
 * integers, Booleans and numeric texts all pass through toNumber(), and most other conversions and
 * the loose comparison build on it. Each switch relies on Kind listing its values in the order of
 * the variant's alternatives.
 */
#include "game/core/variables/GameValue.h"

#include "common/Numbers.h"

#include <cmath>
#include <limits>

namespace game {

std::string GameValue::toText() const {
    switch (kind()) {
    case Kind::Text:
        return std::get<std::string>(value_);
    case Kind::Boolean:
        return toBoolean() ? "true" : "false";
    case Kind::Integer:
    case Kind::Number:
        // Every 32-bit integer fits a double exactly, so an integer 5 and a number 5.0 give the
        // same text.
        return common::toText(toNumber());
    case Kind::Absent:
    case Kind::Null:
        break;
    }
    return "null";
}

double GameValue::toNumber() const {
    switch (kind()) {
    case Kind::Number:
        return std::get<double>(value_);
    case Kind::Integer:
        return std::get<std::int32_t>(value_);
    case Kind::Boolean:
        return std::get<bool>(value_) ? 1 : 0;
    case Kind::Text:
        return common::toNumber(std::get<std::string>(value_));
    case Kind::Null:
        return 0;
    case Kind::Absent:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t GameValue::toInteger() const {
    return common::toInt32(toNumber());
}

bool GameValue::toBoolean() const {
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return !text->empty();
    }
    const double number = toNumber();
    // NaN needs its own test, since NaN != 0 holds; absent values thus read false.
    return number != 0 && !std::isnan(number);
}

GameValue GameValue::convertedTo(Kind kind) const {
    switch (kind) {
    case Kind::Text:
        // An unset value becomes null, not the four-letter text "null".
        return isSet() ? GameValue(toText()) : GameValue(nullptr);
    case Kind::Number:
        return toNumber();
    case Kind::Integer:
        return toInteger();
    case Kind::Boolean:
        return toBoolean();
    case Kind::Null:
        return nullptr;
    case Kind::Absent:
        break;
    }
    return {};
}

bool GameValue::equals(const GameValue& other) const {
    if (const auto* text = std::get_if<std::string>(&other.value_)) {
        return equalsText(*text);
    }
    if (!isSet() || !other.isSet()) {
        return isSet() == other.isSet();
    }
    // NaN equals nothing here, itself included; sameAs() differs on that.
    return toNumber() == other.toNumber();
}

bool GameValue::equalsText(std::string_view text) const {
    if (const auto* own = std::get_if<std::string>(&value_)) {
        return *own == text;
    }
    // For the Boolean true, "1" gives 1 == 1, a match, while "true" is no number and gives NaN, no
    // match.
    return isSet() && toNumber() == common::toNumber(text);
}

bool GameValue::sameAs(const GameValue& other) const {
    const auto isNaN = [](const GameValue& value) {
        return value.kind() == Kind::Number && std::isnan(value.toNumber());
    };
    // The variant comparison also compares the kind, so integer 1 and number 1.0 differ here
    // though equals() matches them.
    return value_ == other.value_ || (isNaN(*this) && isNaN(other));
}

} // namespace game
