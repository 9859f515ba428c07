/*
 * Tells web addresses from others by their scheme alone, in upper or lower case.
 */
#include "platform/web/BrowserPage.h"

#include "common/Strings.h"

namespace platform {

bool isWebAddress(std::string_view address) {
    const std::string lowered = common::toLower(address);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

} // namespace platform
