#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// The number that the whole of `text` spells, if it spells a finite one.
std::optional<double> parseNumber(std::string_view text);
/// As parseNumber, but anything else is an error.
double requireNumber(std::string_view text);
/// At most four decimals and no trailing zeros.
std::string formatNumber(double value);

/// The non-empty runs between any of the `separators`.
std::vector<std::string> words(std::string_view text, std::string_view separators = " \t\r\n");

/// A hash that is the same on every machine, for seeding.
std::uint64_t stableHash(std::string_view text);

} // namespace packer
