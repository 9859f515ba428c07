#pragma once

#include "packer/scene/Placement.h"
#include "packer/scene/Raster.h"

namespace packer {

struct Mood;

/// Gives flat pictures their roundness and their shadows, all from one direction of light. Lengths are in
/// scene units.
class Relief {
public:
    Relief(const Mood& mood, int density);

    /// Draws the layer's edge, lights its rim and darkens its far side over `depth`.
    void model(Layer& layer, float depth) const;
    /// The shadow that the layer throws on a surface `lift` behind it.
    Layer dropShadow(const Layer& layer, float lift, float opacity) const;
    /// What a prop in this pose does to its surroundings. It stays close, since it is part of the prop's
    /// picture.
    Layer shadowOf(const Layer& body, Pose pose) const;

private:
    Layer tinted(const Mask& mask, float opacity) const;
    Layer contactShadow(const Layer& body, const Box& box) const;
    Layer groundShadow(const Layer& body, const Box& box) const;
    Layer ripples(const Layer& body, const Box& box) const;

    Colour shadow_;
    float unit_;
    /// The direction towards the light.
    float sunX_;
    float sunY_;
};

} // namespace packer
