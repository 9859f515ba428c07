#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace game {

/// What a game variable holds, with the conversions and the loose comparison that markup relies on.
class GameValue {
public:
    enum class Kind { Absent, Null, Boolean, Integer, Number, Text };

    /// The value of a name that was never set.
    GameValue() = default;
    GameValue(std::nullptr_t) : value_(nullptr) {}
    GameValue(bool flag) : value_(flag) {}
    GameValue(std::int32_t integer) : value_(integer) {}
    GameValue(double number) : value_(number) {}
    GameValue(std::string text) : value_(std::move(text)) {}
    GameValue(std::string_view text) : value_(std::string(text)) {}
    GameValue(const char* text) : value_(std::string(text)) {}

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    /// Neither absent nor null.
    bool isSet() const { return kind() != Kind::Absent && kind() != Kind::Null; }

    /// Null and absent read "null".
    std::string toText() const;
    /// Null reads 0; absent, and a text that is no number, NaN.
    double toNumber() const;
    /// Cut toward zero and wrapped to 32 bits.
    std::int32_t toInteger() const;
    /// Every text but the empty one is true, "false" included.
    bool toBoolean() const;
    /// This value as a variable declared with that kind stores it.
    GameValue convertedTo(Kind kind) const;

    /// The loose comparison: two texts as texts, everything else as numbers (so `true` equals "1" but not
    /// "true"); null and absent equal only each other.
    bool equals(const GameValue& other) const;
    /// The same comparison with a text, which is not copied.
    bool equalsText(std::string_view text) const;
    /// Whether this is the text "true".
    bool isTrue() const { return equalsText("true"); }
    /// Whether this is the text "false".
    bool isFalse() const { return equalsText("false"); }
    /// Whether a switch bound to this value is on: the text "true", or a value that equals the flag true.
    bool isOn() const { return isTrue() || equals(true); }

    /// Same kind and same content; NaN is the same as NaN.
    bool sameAs(const GameValue& other) const;

private:
    std::variant<std::monostate, std::nullptr_t, bool, std::int32_t, double, std::string> value_;
};

} // namespace game
