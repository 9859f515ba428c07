/*
 * Collects the assets and displays of a module into one description element beside a list of
 * stored files, then zips the two together. Adding an asset records its key in the description,
 * and its bytes in the list unless an equal file is already there. Making the archive changes
 * neither, so more can be added afterwards.
 */
#include "packer/install/ModuleWriter.h"

#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace packer {

ModuleWriter::ModuleWriter(Element::Attributes attributes)
    : description_{.name = "module", .attributes = std::move(attributes)} {}

void ModuleWriter::addAsset(const std::string& key, const std::string& format, std::string bytes,
                            double density) {
    if (std::ranges::any_of(description_.children,
                            [&](const Element& asset) { return asset.get("key") == key; })) {
        throw common::Error(fmt::format("the key \"{}\" is used twice", key));
    }
    // The extension has to match as well as the bytes, since it tells the kind. Two keys with the
    // same PNG bytes give two assets that name one file, such as "assets/0.png".
    auto file = std::ranges::find_if(files_, [&](const NamedBytes& stored) {
        return stored.bytes == bytes && stored.name.ends_with(format);
    });
    if (file == files_.end()) {
        file = files_.insert(file, {fmt::format("assets/{}.{}", files_.size(), format), std::move(bytes)});
    }
    Element asset{.name = "asset", .attributes = {{"key", key}, {"file", file->name}}};
    if (density != 1) {
        asset.set("density", formatNumber(density));
    }
    description_.children.push_back(std::move(asset));
}

void ModuleWriter::addDisplay(Element display) {
    description_.children.push_back(std::move(display));
}

std::string ModuleWriter::archive() const {
    std::vector<NamedBytes> files{{"module.xml", description_.serialise()}};
    files.insert(files.end(), files_.begin(), files_.end());
    return zip(files);
}

} // namespace packer
