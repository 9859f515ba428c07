#pragma once

#include <string>
#include <vector>

namespace platform {

struct NetworkInterface {
    std::string hardwareAddress; ///< As in "02:42:AC:11:00:02".
    bool active = false;
    bool hasParent = false; ///< It is an alias or a VLAN of another interface.
};

/// The interfaces that have a hardware address, in the system's order; none where it will not tell.
std::vector<NetworkInterface> listNetworkInterfaces();

} // namespace platform
