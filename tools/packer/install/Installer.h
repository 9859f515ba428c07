#pragma once

#include "packer/install/Converters.h"

#include <set>

namespace packer {

class ModuleWriter;

/// Builds all that the manifests in "install/" list into an installation folder.
class Installer {
public:
    Installer(const Workshop& workshop, std::filesystem::path folder);

    /// Writes only the files that changed, and removes those that an earlier run wrote and this one did not.
    void run();

private:
    void convertAll();
    void install(const Element& entry);
    void installModule(const Element& module);
    void addToModule(const Element& child, ModuleWriter& writer);
    void write(const std::string& path, const std::string& bytes);
    void removeLeftovers() const;

    const Workshop& workshop_;
    std::filesystem::path folder_;
    std::vector<Element> entries_;
    std::map<const Element*, std::string> converted_;
    std::set<std::string> written_;
};

} // namespace packer
