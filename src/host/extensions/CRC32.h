#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace host {

/// A running CRC-32, the one of gzip and PNG.
class CRC32 {
public:
    void update(std::span<const std::byte> bytes);
    void writeString(std::string_view text) { update(std::as_bytes(std::span(text))); }

    std::uint32_t getValue() const { return crc_; }
    void reset() { crc_ = 0; }

private:
    std::uint32_t crc_ = 0;
};

} // namespace host
