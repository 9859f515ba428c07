#pragma once

#include <string>
#include <vector>

namespace host {

class DebugLog;
class WrapperTools;

/// Which apps the device has. The list is read once, and again only after it was marked as out of date.
class InstalledPackages {
public:
    InstalledPackages(const WrapperTools& tools, const DebugLog& debug) : tools_(tools), debug_(debug) {}

    /// Also finds the id under the prefix "air.".
    bool isPackageInstalled(const std::string& id);

    void checkForPackages() { checkForPackages_ = true; }
    /// Adds to the list that stands in where the device gives none.
    void addFakePackageId(std::string id) { internalPackageIds_.push_back(std::move(id)); }

private:
    const std::vector<std::string>& packages();
    std::vector<std::string> readDevice() const;

    const WrapperTools& tools_;
    const DebugLog& debug_;
    bool checkForPackages_ = true;
    std::vector<std::string> installedPackages_;
    std::vector<std::string> internalPackageIds_ = {"empty"};
};

} // namespace host
