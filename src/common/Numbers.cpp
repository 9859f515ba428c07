/*
 * Converts between text and doubles without regard to the locale. The readers trim the text,
 * settle sign and base themselves and leave only unsigned digits to std::from_chars; toText goes
 * the other way, from the shortest scientific form. toInt32 and toColor build on these, and toText
 * uses toNumber and toInt32 for its own exponent.
 */
#include "common/Numbers.h"

#include "common/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace common {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";

// Removes one leading sign from the caller's view and returns the factor for it.
double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

bool isHexadecimal(std::string_view text) {
    return text.starts_with("0x") || text.starts_with("0X");
}

// The longest start of `text` made of `allowed` characters; the whole text when no other character
// occurs, since substr then gets npos.
std::string_view leading(std::string_view text, std::string_view allowed) {
    return text.substr(0, text.find_first_not_of(allowed));
}

/// NaN unless the whole of the unsigned `text` is one number.
double read(std::string_view text, std::chars_format format) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, format);
    if (end != last || error == std::errc::invalid_argument) {
        return NOT_A_NUMBER;
    }
    if (error == std::errc::result_out_of_range) {
        const bool tiny = contains(text, "-") || leading(text, "0.").find('.') != std::string_view::npos;
        return tiny ? 0 : INFINITE;
    }
    return value;
}

} // namespace

double toNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    if (isHexadecimal(text)) {
        // The prefix is looked for before any sign is taken, so "-0x10" is NaN here, whereas
        // parseInteger takes the sign first and reads -16. "0x" alone leaves nothing to read and
        // is NaN too.
        text.remove_prefix(2);
        return leading(text, HEX_DIGITS) == text ? read(text, std::chars_format::hex) : NOT_A_NUMBER;
    }
    const double sign = takeSign(text);
    if (text == "Infinity") {
        return sign * INFINITE;
    }
    // from_chars alone would also take "inf", "nan" and a second sign.
    if (leading(text, "0123456789.").empty()) {
        return NOT_A_NUMBER;
    }
    return sign * read(text, std::chars_format::general);
}

std::optional<double> parseInteger(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    const bool hexadecimal = isHexadecimal(text);
    const auto digits = hexadecimal ? leading(text.substr(2), HEX_DIGITS) : leading(text, DIGITS);
    if (digits.empty()) {
        return std::nullopt;
    }
    return sign * read(digits, hexadecimal ? std::chars_format::hex : std::chars_format::fixed);
}

std::string toText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (number == 0) {
        return "0";
    }
    if (number < 0) {
        return "-" + toText(-number);
    }
    if (std::isinf(number)) {
        return "Infinity";
    }

    std::array<char, 32> buffer{};
    // The shortest form of a double has at most 17 digits, so 32 characters suffice. 1234.5
    // becomes "1.2345e+03": mantissa "1.2345", exponent 3.
    const char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer.data(), end);
    const auto mantissa = scientific.substr(0, scientific.find('e'));
    const int exponent = toInt32(toNumber(scientific.substr(mantissa.size() + 1)));
    if (exponent < -6 || exponent >= 21) {
        return fmt::format("{}e{:+}", mantissa, exponent);
    }

    // With the point gone, the exponent decides where it goes back. 1234.5 has digits "12345" and
    // four whole ones, giving "1234.5"; 1200 has "12" and is filled up to "1200"; 0.05 has
    // exponent -2 and gets one zero after "0.".
    std::string digits = replaceFirst(mantissa, ".", "");
    if (exponent < 0) {
        return "0." + std::string(-exponent - 1, '0') + digits;
    }
    const std::size_t whole = exponent + 1;
    if (digits.size() > whole) {
        return digits.insert(whole, ".");
    }
    return digits + std::string(whole - digits.size(), '0');
}

std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // The remainder fits 64 bits, which a large double might not, and the narrowing then wraps:
    // 4294967295 becomes -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::uint32_t toColor(std::string_view text) {
    return static_cast<std::uint32_t>(toInt32(toNumber(text))) & 0xFFFFFFU;
}

} // namespace common
