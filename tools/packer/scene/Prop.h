#pragma once

#include "packer/picture/Image.h"
#include "packer/source/Element.h"

#include <set>

namespace packer {

class Cache;

/// A thing of the catalogue that scenes can place.
struct Prop {
    /// What a player would call it.
    std::string name;
    /// Which of the pictures under that name it is, such as "carved"; empty for the plain one.
    std::string look;
    std::string theme;
    /// Its longer side, in scene units, at scale 1.
    double size = 0;
    /// It is never hidden in a scene that holds something else of one of these groups.
    std::set<std::string> groups;
    /// It is long and thin, so poses turn it along its length.
    bool isLong = false;
    /// It is too plain to be asked for.
    bool isScenery = false;
    /// Its character in the emoji font, or empty when `drawing` shows it.
    std::string emoji;
    Element drawing;

    /// Its picture, cut to its outline. A non-empty `colour` replaces the main colour of a drawn prop.
    Image render(const std::string& colour, const Cache& cache) const;
    /// It has a main colour that a scene may change: a drawn prop that paints with currentColor.
    bool takesColour() const;
    /// All that tells this prop from another, for hashing.
    std::string fingerprint() const;
};

} // namespace packer
