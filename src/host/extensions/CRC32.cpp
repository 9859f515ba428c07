/*
 * Folds bytes into a running checksum, one table lookup per byte.
 */
#include "host/extensions/CRC32.h"

#include <array>

namespace host {

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;

// Entry n is the remainder of byte n after eight shifts, worked out at compile time.
constexpr auto TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit) {
            remainder = (remainder & 1) != 0 ? POLYNOMIAL ^ (remainder >> 1) : remainder >> 1;
        }
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

void CRC32::update(std::span<const std::byte> bytes) {
    // The stored value is inverted; undoing that lets a later update continue where the last one
    // ended.
    std::uint32_t remainder = ~crc_;
    for (const std::byte byte : bytes) {
        remainder = TABLE[(remainder ^ std::to_integer<std::uint32_t>(byte)) & 0xFF] ^ (remainder >> 8);
    }
    crc_ = ~remainder;
}

} // namespace host
