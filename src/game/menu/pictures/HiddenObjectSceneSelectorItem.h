#pragma once

#include "game/menu/pictures/SceneGridItem.h"

namespace game {

/// The scene selector with one thumbnail for each level of the game.
class HiddenObjectSceneSelectorItem final : public SceneGridItem {
public:
    using SceneGridItem::SceneGridItem;

    /// The key of the thumbnail that the menu pack brings for a level.
    static std::string thumbnailKey(std::size_t scene);

private:
    double sceneCount() const override;
    std::string packedKey(std::size_t scene) const override;
    std::shared_ptr<platform::Bitmap> makeThumbnail(std::size_t scene,
                                                    const platform::Bitmap& picture) const override;
};

} // namespace game
