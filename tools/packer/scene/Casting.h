#pragma once

#include "packer/scene/Canvas.h"
#include "packer/scene/Search.h"

namespace packer {

struct Script;
struct ScenePlan;

/// Which of a scene's props are to be found, and what speaks against the others.
struct Casting {
    /// Gives the starred props, and as many more of the fair ones as the plan asks for, the role of
    /// findables.
    static Casting choose(std::vector<Figure>& figures, const Script& script, const ScenePlan& plan);

    /// What keeps the scene from being packed, each with its place.
    std::vector<std::string> faults;
    /// Fair props that were not needed.
    std::vector<std::string> spare;
    /// Why props that stand in the scene once could not be hidden.
    std::vector<std::string> passedOver;
    std::size_t otherProps = 0;
    /// How the findables hide, and where.
    Search search;
};

} // namespace packer
