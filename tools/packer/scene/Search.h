#pragma once

#include "packer/scene/Means.h"

#include <array>
#include <string>

namespace packer {

/// What a player's search of a scene comes to: how many of its findables hide, and where they lie.
struct Search {
    /// Counts one findable: how it hides, and which third of the scene's height, from the top, its middle is
    /// in.
    void add(const MeansSet& means, int third);

    std::size_t findables = 0;
    /// Those that hide at least one way, and two ways at once.
    std::size_t hidden = 0;
    std::size_t hiddenTwice = 0;
    std::array<std::size_t, 3> thirds{};

    /// Of the findables, from 0 to 1.
    double share(std::size_t count) const { return findables == 0 ? 0 : double(count) / double(findables); }
    /// "30 of 35 hide (86 %), 12 two ways at once (34 %); by thirds from the top 9, 14, 12"
    std::string text() const;
};

/// Which third of a scene's height, from the top, a height `y` is in; `height` is the scene's.
int thirdOf(int y, int height);

} // namespace packer
