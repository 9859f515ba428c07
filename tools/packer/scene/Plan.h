#pragma once

#include "packer/source/Location.h"

#include <vector>

namespace packer {

class Sources;

constexpr int SCENE_WIDTH = 600;
constexpr int SCENE_HEIGHT = 820;

/// What one scene's pack must hold.
struct ScenePlan {
    std::string name;
    /// Pixels per scene unit. Whole, so that every picture starts on a whole unit.
    int density = 1;
    /// The pictures between the background and the characters: the findables and the layer.
    std::size_t items = 0;
    std::size_t characters = 0;
    /// The least number of props that are painted into the background.
    std::size_t otherProps = 0;
    /// The name of the one item picture that is not findable, if there is one, and its place in the pack.
    std::string layer;
    std::size_t layerEntry = 0;
    /// The least shares of its findables that hide at least one way, and two ways at once; 0 asks for none.
    double hides = 0;
    double hidesTwice = 0;
    /// The least share of its findables, by their middles, in each third of its height; 0 asks for none.
    double thirds = 0;

    std::string file() const { return "scenes/" + name + "/scene.xml"; }
    std::size_t findables() const { return items - (layer.empty() ? 0 : 1); }
};

/// "scenes/plan.xml": the scenes of the game.
struct Plan {
    static Plan read(const Sources& sources);

    std::vector<ScenePlan> scenes;
    std::size_t differentFindables = 0;
    /// The most scenes in which one name may be found, or 0 for no limit.
    std::size_t scenesPerName = 0;
    Location location;
};

} // namespace packer
