#pragma once

#include <cstdint>
#include <string_view>

namespace host {

/// The Adler-32 checksum of RFC 1950.
struct Adler {
    static constexpr std::uint32_t BASE = 65521;
    /// The most bytes that can be summed before the sums must be reduced to stay within 32 bits.
    static constexpr std::size_t NMAX = 5552;

    static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
    /// The range is cut to the bytes that there are; a `length` of 0 reaches to the end.
    static std::uint32_t checkSum(std::string_view bytes, std::size_t index = 0, std::size_t length = 0);
};

} // namespace host
