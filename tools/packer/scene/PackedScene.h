#pragma once

#include "packer/install/Archive.h"
#include "packer/scene/Search.h"
#include "packer/source/Element.h"

namespace packer {

class Cache;
class Catalogue;
class Sources;
struct ScenePlan;

/// A findable of a packed scene, as the reports tell of it.
struct PackedFindable {
    std::string name;
    MeansSet means;
    /// What tells its picture from others of its name: the catalogue's look, and its placement's tint.
    std::string look;
    double hue = 0;
    std::string colour;
    /// Which third of the scene's height its middle is in, from the top.
    int third = 0;

    /// Whether a player would see the same picture in both.
    bool looksLike(const PackedFindable& other) const;
};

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
    /// How each findable hides, and where.
    std::vector<PackedFindable> hiding;

    /// The asset key of one of `pictures`. It ends in ".png" whatever the file's format is.
    std::string keyOf(const std::string& file) const;
    std::vector<std::string> findables() const;
    Search search() const;
};

/// Paints the scene unless the cache holds it. A scene that breaks the rules is an error.
PackedScene packScene(const ScenePlan& plan, const Sources& sources, const Catalogue& catalogue,
                      const Cache& cache);

} // namespace packer
