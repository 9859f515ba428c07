#pragma once

#include "packer/scene/Means.h"
#include "packer/source/Element.h"

namespace packer {

class Catalogue;
struct Prop;

/// How a prop rests, which also says what point of it is put at the placement's position.
enum class Pose {
    /// On its lowest point.
    Stand,
    /// As Stand, but on something too narrow to take a shadow.
    Perch,
    /// As Stand, tilted against something.
    Lean,
    /// Flat on the ground, about its middle.
    Lie,
    /// By its top, on a string from a hook at the position.
    Hang,
    /// Flat on a wall, about its middle.
    Pin,
    /// In the air or under water, about its middle.
    Fly,
    /// On water, whose surface is at the position.
    Float,
};

/// Whether a placed prop is to be found.
enum class Hiding { Always, IfFair, Never };

/// One prop in one place of a scene.
struct Placement {
    const Prop* prop = nullptr;
    double x = 0;
    double y = 0;
    /// The longer side, before it is turned.
    double size = 0;
    Pose pose = Pose::Stand;
    Hiding hiding = Hiding::IfFair;
    bool flipped = false;
    /// Degrees clockwise, beyond what the pose does.
    double turn = 0;
    double stringLength = 0;
    /// Degrees round the colour wheel.
    double hue = 0;
    std::string colour;
    /// The ways in which the scene means it to be hidden, which the rules check; empty leaves it to them.
    MeansSet means;
    Location location;
};

/// How large things are at each height of the scene, from a list such as "480:0.8 820:1.3".
class Depth {
public:
    explicit Depth(std::string_view list);

    double scaleAt(double y) const;

private:
    std::vector<std::pair<double, double>> marks_;
};

/// The placements that a `props` element lists, from the farthest to the nearest.
std::vector<Placement> readPlacements(const Element& list, const Catalogue& catalogue, const Depth& depth);

} // namespace packer
