#pragma once

#include "packer/scene/PackedScene.h"

namespace packer {

/// A name that is to be found in several scenes with one picture.
struct SharedPicture {
    std::string name;
    std::vector<std::string> scenes;
};

/// Every prop by theme, with its size and the number of scenes in which it is to be found; the names found in
/// more than `mostScenes` scenes (unless it is 0); how each scene hides its findables and where they lie; and
/// the pictures that several scenes share.
std::string usageReport(const Catalogue& catalogue, const std::vector<PackedScene>& scenes,
                        std::size_t mostScenes);

/// Those whose look and tint are alike, in the order of the names; a player would meet them as one thing.
std::vector<SharedPicture> sharedPictures(const std::vector<PackedScene>& scenes);

} // namespace packer
