/*
 * Maps a platform's code to its name by position in a table.
 */
#include "host/stores/PlatformType.h"

#include <array>

namespace host {

std::string_view platformToString(PlatformType platform) {
    // The order must follow the enumerators: GooglePlay has the value 6 and so finds "googleplay".
    static constexpr std::array NAMES = {
        "nook", "amazon", "desktop", "samsung", "appworld", "nabi",    "googleplay", "ark",   "snappcloud",
        "ios",  "meep",   "mobiroo", "tstore",  "synapsy",  "appebee", "mobile8",    "opera",
    };
    const auto code = static_cast<std::size_t>(platform);
    return code < NAMES.size() ? NAMES[code] : "unknown";
}

} // namespace host
