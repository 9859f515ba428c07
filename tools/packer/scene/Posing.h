#pragma once

#include "packer/scene/Raster.h"

namespace packer {

struct Placement;

/// The prop's `picture` at its size, turned and moved as its placement says, with a clear margin round it.
Layer posed(const Image& picture, const Placement& placement, int density);

/// The hook and the string of a hanging prop, which stay when it is found.
Layer hanger(const Placement& placement, int density);

/// Takes the poster-like brightness out of a prop and lends it some of the colour of its `surroundings`.
void blendIn(Layer& body, const Placement& placement, Colour surroundings);

} // namespace packer
