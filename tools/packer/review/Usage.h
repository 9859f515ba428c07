#pragma once

#include "packer/scene/PackedScene.h"

namespace packer {

/// Every prop by theme, with its size and the number of scenes in which it is to be found; the names found in
/// more than `mostScenes` scenes (unless it is 0); and how each scene hides its findables.
std::string usageReport(const Catalogue& catalogue, const std::vector<PackedScene>& scenes,
                        std::size_t mostScenes);

} // namespace packer
