#pragma once

#include "packer/install/Archive.h"
#include "packer/source/Element.h"

namespace packer {

/// Gathers the assets of one module and makes its archive.
class ModuleWriter {
public:
    /// `attributes` become those of the module's root element.
    explicit ModuleWriter(Element::Attributes attributes);

    /// `format` is the file's extension, which tells the asset's kind. Equal files are stored once.
    void addAsset(const std::string& key, const std::string& format, std::string bytes, double density = 1);
    void addDisplay(Element display);

    std::string archive() const;

private:
    Element description_;
    std::vector<NamedBytes> files_;
};

} // namespace packer
