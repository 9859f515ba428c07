/*
 * Reads and writes colours as hexadecimal text, and lightens or darkens them.
 */
#include "packer/source/Colour.h"

#include "common/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace packer {

Colour Colour::parse(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw common::Error(fmt::format("\"{}\" is not a colour like #c84 or #cc8844", text));
    }
    // A channel is out of 15 with one digit and out of 255 with two, so "#c84" and "#cc8844"
    // agree: 12 / 15 and 204 / 255 are both 0.8.
    const unsigned bits = text.size() == 4 ? 4 : 8;
    const unsigned full = (1U << bits) - 1;
    const auto channel = [&](unsigned index) {
        return float((value >> (bits * index)) & full) / float(full);
    };
    return {channel(2), channel(1), channel(0)};
}

std::string Colour::text() const {
    // Whatever is brighter than full is cut to ff, so text does not keep it.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
}

Colour shade(Colour colour, float amount) {
    constexpr Colour LIGHT{1, 0.97F, 0.86F};
    constexpr Colour DARK{0.05F, 0.02F, 0.09F};
    // An amount of 0 changes nothing and -1 gives DARK itself, while 1 still keeps a fifth of the
    // brightened colour.
    return amount < 0 ? mix(colour, DARK, -amount) : mix(colour * (1 + amount * 0.6F), LIGHT, amount * 0.8F);
}

} // namespace packer
