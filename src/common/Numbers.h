#pragma once

// Numbers as text and back. Markup, settings and saved files all rely on these rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

/// Reads the whole text, blanks around it ignored: empty is 0; a decimal, "0x" hexadecimal or "Infinity"
/// is its value; anything else is NaN.
double toNumber(std::string_view text);

/// Reads the integer with which the text begins ("0x" means hexadecimal) and ignores the rest.
std::optional<double> parseInteger(std::string_view text);

/// The shortest text that reads back as `number`: "3", "0.5", "1e-7", "1.5e+21", "NaN", "-Infinity".
std::string toText(double number);

/// Cuts toward zero and wraps to 32 bits; NaN and the infinities give 0.
std::int32_t toInt32(double number);

/// A colour, 0xRRGGBB, written in hexadecimal or decimal; black when the text is no number.
std::uint32_t toColor(std::string_view text);

} // namespace common
