#include "game/menu/pictures/SceneSelectorItem.h"

#include "game/menu/pictures/Cutting.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The middle half along the longer side, moved along that side by `shift` times its own length.
platform::Rect middleHalf(const platform::Bitmap& picture, double shift) {
    const double width = picture.width();
    const double height = picture.height();
    if (width > height) {
        return {width / 4 + shift * width / 2, 0, width / 2, height};
    }
    return {0, height / 4 + shift * height / 2, width, height / 2};
}

} // namespace

double SceneSelectorItem::sceneCount() const {
    return static_cast<double>(imageArray().size());
}

std::string SceneSelectorItem::packedKey(std::size_t scene) const {
    return fmt::format("images/thumb_{}.png", scene);
}

std::shared_ptr<platform::Bitmap> SceneSelectorItem::makeThumbnail(std::size_t scene,
                                                                   const platform::Bitmap& picture) const {
    if (const auto area = imageArray().thumbArea(scene)) {
        return cutOut(picture, *area, BLACK);
    }
    if (attributeIs("useFullImage", "true")) {
        return portraitThumbnail(scene, picture);
    }
    const auto reduced = reduce(picture);
    return cutOut(*reduced, middleHalf(*reduced, common::numberAttribute(cropOffset(scene), "percent")),
                  BLACK);
}

} // namespace game
