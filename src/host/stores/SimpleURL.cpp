/*
 * Splits links and joins them again without loss, so that the protocol can be tested by itself.
 */
#include "host/stores/SimpleURL.h"

namespace host {

namespace {

constexpr std::string_view SEPARATOR = "://";

} // namespace

// "://x" yields an empty protocol, not an absent one, so toString() still restores the separator.
SimpleURL SimpleURL::parseString(std::string_view link) {
    const auto at = link.find(SEPARATOR);
    if (at == std::string_view::npos) {
        return {std::nullopt, std::string(link)};
    }
    return {std::string(link.substr(0, at)), std::string(link.substr(at + SEPARATOR.size()))};
}

std::string SimpleURL::toString() const {
    return protocol ? *protocol + std::string(SEPARATOR) + rest : rest;
}

} // namespace host
