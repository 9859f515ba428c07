#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

/// One app that is installed on the device.
struct PackageInfo {
    /// Reads "id<tab>label"; further fields are ignored.
    static PackageInfo parseFromTabbedRow(std::string_view row);

    bool operator==(const PackageInfo&) const = default;

    std::string packageId;
    std::optional<std::string> label;
};

} // namespace host
