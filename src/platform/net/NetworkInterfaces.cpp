#include "platform/net/NetworkInterfaces.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

std::vector<NetworkInterface> listNetworkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) {
            continue;
        }
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        const std::span address(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
        // Loopback and tunnels have no address, or one of zeros.
        if (std::all_of(address.begin(), address.end(), [](unsigned char byte) { return byte == 0; })) {
            continue;
        }
        interfaces.push_back({
            .hardwareAddress = fmt::format("{:02X}", fmt::join(address, ":")),
            .active = (entry->ifa_flags & IFF_RUNNING) != 0,
            .hasParent = std::string_view(entry->ifa_name).find_first_of(":.") != std::string_view::npos,
        });
    }
    return interfaces;
}

} // namespace platform
