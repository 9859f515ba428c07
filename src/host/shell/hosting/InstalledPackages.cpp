/*
 * Answers whether an app is on the device from a cached list of ids. A lookup goes through
 * packages(), which reads the device again only while the flag is set and otherwise returns what
 * it has.
 */
#include "host/shell/hosting/InstalledPackages.h"

#include "common/Error.h"
#include "host/extensions/WrapperTools.h"
#include "host/settings/DebugLog.h"

#include <algorithm>

namespace host {

namespace {

// This game was published under a misspelt id, and an id cannot be changed.
constexpr auto MISSPELT_ID = "air.com.quillmarsh.lanternmore";
constexpr auto INTENDED_ID = "air.com.quillmarsh.lanternmoor";

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

bool InstalledPackages::isPackageInstalled(const std::string& id) {
    debug_.textDebug("Looking for package:" + id);
    const auto& ids = packages();
    // A caller may leave out the prefix: "com.x.game" also matches a listed "air.com.x.game".
    const bool found = holds(ids, id) || holds(ids, "air." + id);
    debug_.textDebug(found ? "found it" : "not found");
    return found;
}

const std::vector<std::string>& InstalledPackages::packages() {
    if (checkForPackages_) {
        // Cleared before the read, so a failed read is not tried again until checkForPackages() is
        // called.
        checkForPackages_ = false;
        installedPackages_ = readDevice();
        if (installedPackages_.empty()) {
            debug_.textDebug("error getting package");
        } else if (holds(installedPackages_, MISSPELT_ID)) {
            // Added beside the misspelt id, not in its place, so a lookup of either spelling
            // succeeds.
            installedPackages_.emplace_back(INTENDED_ID);
        }
    }
    return installedPackages_.empty() ? internalPackageIds_ : installedPackages_;
}

std::vector<std::string> InstalledPackages::readDevice() const {
    try {
        return tools_.getInstalledPackageIDs().value_or(std::vector<std::string>());
    } catch (const common::Error&) {
        // A device error and an absent list both become an empty list, which packages() treats as
        // a failure.
        return {};
    }
}

} // namespace host
