#pragma once

#include "packer/scene/PackedScene.h"

namespace packer {

/// Every prop by theme, with its size and the number of scenes in which it is to be found.
std::string usageReport(const Catalogue& catalogue, const std::vector<PackedScene>& scenes);

} // namespace packer
