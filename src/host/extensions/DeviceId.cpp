/*
 * Makes a device id from a network interface or, failing that, from a random text kept in a file.
 * A separate function hashes any text into a fixed form of 17 characters.
 */
#include "host/extensions/DeviceId.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "host/extensions/Adler.h"
#include "host/extensions/CRC32.h"
#include "platform/loop/Random.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace host {

namespace {

constexpr std::string_view ID_FILE = ".uniqid";
constexpr std::size_t SHORTEST_KEPT_ID = 3;
constexpr std::size_t SHORTEST_NEW_ID = 128;

std::string drawId(platform::Random& random) {
    std::string id;
    // Whole numbers are appended until the length is reached, so the id may exceed 128 characters.
    while (id.size() < SHORTEST_NEW_ID) {
        id += common::replaceFirst(common::toText(random.between(0, 0x1p32)), ".", "-");
    }
    return id;
}

} // namespace

std::string hashDeviceId(std::string_view text) {
    CRC32 crc;
    crc.writeString(text);
    // The text "a" gives "E8B7BE43-00620062".
    return fmt::format("{:08X}-{:08X}", crc.getValue(), Adler::stringChecksum(text));
}

std::string localDeviceId(std::span<const platform::NetworkInterface> interfaces,
                          const platform::Files& storage, platform::Random& random) {
    for (const auto& interface : interfaces) {
        if (interface.active && !interface.hasParent) {
            return interface.hardwareAddress;
        }
    }
    // Drawn before storage is touched, so there is an id to return even when reading or writing
    // throws.
    std::string id = drawId(random);
    try {
        // A missing file reads as empty text, so it is replaced just like a kept id of under 3
        // characters.
        if (std::string kept = storage.exists(ID_FILE) ? storage.read(ID_FILE) : "";
            kept.size() >= SHORTEST_KEPT_ID) {
            return kept;
        }
        storage.write(ID_FILE, id);
    } catch (const common::Error&) {
        // An id that cannot be kept still serves the caller, who must get one.
    }
    return id;
}

} // namespace host
