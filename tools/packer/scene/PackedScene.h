#pragma once

#include "packer/install/Archive.h"
#include "packer/source/Element.h"

namespace packer {

class Cache;
class Catalogue;
class Sources;
struct ScenePlan;

/// A scene in the form in which it ships.
struct PackedScene {
    std::string name;
    int density = 1;
    /// Its element of the scene document, with the items from the back to the front.
    Element items;
    /// The files in the order of the pack, each named after its item.
    std::vector<NamedBytes> pictures;
    /// A small PNG file of the whole scene.
    std::string overview;
    /// Each findable's name with the ways in which it hides, as the preview words them.
    std::vector<std::pair<std::string, std::string>> hiding;

    /// The asset key of one of `pictures`. It ends in ".png" whatever the file's format is.
    std::string keyOf(const std::string& file) const;
    std::vector<std::string> findables() const;
};

/// Paints the scene unless the cache holds it. A scene that breaks the rules is an error.
PackedScene packScene(const ScenePlan& plan, const Sources& sources, const Catalogue& catalogue,
                      const Cache& cache);

} // namespace packer
