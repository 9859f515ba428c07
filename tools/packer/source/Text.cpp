/*
 * Converts between text and numbers regardless of locale, splits text into words and hashes it.
 * The functions share no state.
 */
#include "packer/source/Text.h"

#include "common/Error.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace packer {

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12px"; isfinite refuses "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double requireNumber(std::string_view text) {
    if (const auto value = parseNumber(text)) {
        return *value;
    }
    throw common::Error(fmt::format("\"{}\" is not a number", text));
}

std::string formatNumber(double value) {
    // The fixed decimals guarantee a point that stops the stripping: "100.0000" becomes "100." and
    // then "100".
    std::string text = fmt::format("{:.4f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A small negative such as -0.00001 rounds to "-0.0000" and is stripped to "-0".
    return text == "-0" ? "0" : text;
}

std::vector<std::string> words(std::string_view text, std::string_view separators) {
    std::vector<std::string> result;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last word `end` is npos: substr clamps the length, and the next search ends the
        // loop.
        result.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return result;
}

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Whether plain char is signed varies by platform, which would change the hash for bytes above
    // 127.
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return hash;
}

} // namespace packer
