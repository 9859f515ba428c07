/*
 * Computes the checksum from two running sums that are reduced once per block of `NMAX` bytes.
 */
#include "host/extensions/Adler.h"

#include <algorithm>

namespace host {

std::uint32_t Adler::checkSum(std::string_view bytes, std::size_t index, std::size_t length) {
    const std::string_view range =
        bytes.substr(std::min(index, bytes.size()), length == 0 ? std::string_view::npos : length);
    // For the single byte "a" (97), `a` and `b` both end as 98, which gives 0x00620062.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t start = 0; start < range.size(); start += NMAX) {
        for (const char byte : range.substr(start, NMAX)) {
            a += static_cast<unsigned char>(byte);
            b += a;
        }
        a %= BASE;
        b %= BASE;
    }
    return b << 16 | a;
}

} // namespace host
