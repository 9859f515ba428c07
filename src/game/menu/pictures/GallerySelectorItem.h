#pragma once

#include "game/menu/items/MenuItemBase.h"
#include "game/menu/pictures/SelectorBox.h"

#include <vector>

namespace game {

class ImageSelectorThumb;

/// A row of thumbnails of the list "images", which keeps the chosen index in the variable "galleryScene".
class GallerySelectorItem final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// In picture order; those beyond the row's end are not shown.
    const std::vector<std::shared_ptr<ImageSelectorThumb>>& sceneThumbArray() const {
        return sceneThumbArray_;
    }

private:
    void create() override;
    void checkStates() override;

    void fillSceneThumbArray();
    void positionThumbs();

    SelectorBox box_{myData()};
    std::vector<std::shared_ptr<ImageSelectorThumb>> sceneThumbArray_;
};

} // namespace game
