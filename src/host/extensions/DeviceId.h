#pragma once

// The device id of the native tools, and what it is made of where they are missing.

#include "platform/net/NetworkInterfaces.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {
class Files;
class Random;
} // namespace platform

namespace host {

/// The CRC-32 and the Adler-32 of the text, as in "352441C2-024D0127".
std::string hashDeviceId(std::string_view text);

/// The hardware address of the first interface that is active and has no parent. Failing that, a random id
/// that is made once and kept in `storage`.
std::string localDeviceId(std::span<const platform::NetworkInterface> interfaces,
                          const platform::Files& storage, platform::Random& random);

} // namespace host
