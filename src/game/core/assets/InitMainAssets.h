#pragma once

#include "game/core/assets/AssetStore.h"

#include <memory>

namespace game {

struct Services;

/// What the game module itself puts into the asset library when the main screen is made, ahead of every pack.
struct InitMainAssets {
    /// Registers the pictures, clips and sounds that the module carries (the story's overlay, its choices and
    /// its endings; in a single-file build, everything), then the two lists.
    void registerWith(Services& services) const;

    // The data arrays "images" and "differences". This game has neither.
    std::shared_ptr<const AssetStore::DataArray> imageArray;
    std::shared_ptr<const AssetStore::DataArray> differenceArray;
};

} // namespace game
