/*
 * Builds percent-encoded queries out of keys and values, and recognises web addresses by their
 * scheme alone.
 */
#include "common/Url.h"

#include "common/Strings.h"

#include <fmt/format.h>

namespace common {

std::string encodeComponent(std::string_view text, std::string_view alsoKept) {
    constexpr std::string_view KEPT = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (KEPT.find(byte) != std::string_view::npos || alsoKept.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast, bytes from 0x80 up could be negative and print with a minus sign;
            // "é" in UTF-8 gives "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string encodeFields(const UrlFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields) {
        pairs.push_back(encodeComponent(key) + "=" + encodeComponent(value));
    }
    return join(pairs, "&");
}

bool isWebAddress(std::string_view address) {
    const std::string start = toLower(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

} // namespace common
