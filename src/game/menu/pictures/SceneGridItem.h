#pragma once

#include "game/menu/items/MenuItemBase.h"
#include "game/menu/pictures/ImageList.h"
#include "game/menu/pictures/SelectorBox.h"

#include <vector>

namespace game {

class SceneThumb;

/// A grid with one thumbnail for each scene. The two kinds of scene selector tell it how many there are, and
/// where their pictures come from.
class SceneGridItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

    /// In scene order; those beyond the last cell are not shown.
    const std::vector<std::shared_ptr<SceneThumb>>& sceneThumbArray() const { return sceneThumbArray_; }

protected:
    virtual double sceneCount() const = 0;
    /// The key of the thumbnail that a pack may bring for the scene.
    virtual std::string packedKey(std::size_t scene) const = 0;
    /// The thumbnail of a scene that has no packed one.
    virtual std::shared_ptr<platform::Bitmap> makeThumbnail(std::size_t scene,
                                                            const platform::Bitmap& picture) const = 0;

    const ImageList& imageArray() const { return imageArray_; }
    /// The scene's `cropOffset` child; an absent element when it has none.
    common::XmlElement cropOffset(std::size_t scene) const;
    /// `picture` at twice a cell's size.
    std::shared_ptr<platform::Bitmap> reduce(const platform::Bitmap& picture) const;
    /// The reduced picture, or the reduced upright strip of it that a "portrait" crop offset asks for.
    std::shared_ptr<platform::Bitmap> portraitThumbnail(std::size_t scene,
                                                        const platform::Bitmap& picture) const;

private:
    void create() final;
    void fillSceneThumbArray();
    void positionThumbs();
    std::shared_ptr<platform::Bitmap> thumbnail(std::size_t scene) const;

    SelectorBox box_{myData()};
    ImageList imageArray_{services()};
    std::vector<std::shared_ptr<SceneThumb>> sceneThumbArray_;
};

} // namespace game
