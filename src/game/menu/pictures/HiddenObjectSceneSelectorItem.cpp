/*
 * Gives the scene grid its count from `totalScenes`, its packed keys, such as
 * "images/thumbs/0.jpg" for the first scene, and thumbnails cut from the scene's picture where no
 * packed one is found.
 */
#include "game/menu/pictures/HiddenObjectSceneSelectorItem.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"

#include <fmt/format.h>

namespace game {

double HiddenObjectSceneSelectorItem::sceneCount() const {
    return services().state.totalScenes;
}

std::string HiddenObjectSceneSelectorItem::thumbnailKey(std::size_t scene) {
    return fmt::format("images/thumbs/{}.jpg", scene);
}

std::string HiddenObjectSceneSelectorItem::packedKey(std::size_t scene) const {
    return thumbnailKey(scene);
}

std::shared_ptr<platform::Bitmap>
HiddenObjectSceneSelectorItem::makeThumbnail(std::size_t scene, const platform::Bitmap& picture) const {
    return portraitThumbnail(scene, picture);
}

} // namespace game
