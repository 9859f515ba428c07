/*
 * Joins two sources by position: an entry of the asset list "images" belongs to the `imageSet`
 * with the same index in the configuration.
 */
#include "game/menu/pictures/ImageList.h"

#include "game/core/AssetLibrary.h"
#include "game/core/DataXML.h"
#include "game/core/Services.h"
#include "platform/display/Picture.h"

#include <cmath>

namespace game {

ImageList::ImageList(Services& services)
    : entries_(services.assets.getDataArray("images")), configuration_(services.configuration.document()) {}

std::shared_ptr<platform::Bitmap> ImageList::picture(double index) const {
    // Refuses NaN, negative numbers and fractions before the cast. Without a list `size()` is 0,
    // so `entries_` is not dereferenced below.
    if (!(index >= 0 && index < static_cast<double>(size())) || index != std::floor(index)) {
        return nullptr;
    }
    const auto& entry = (*entries_)[static_cast<std::size_t>(index)];
    const auto* node = std::get_if<std::shared_ptr<platform::Picture>>(&entry);
    return node != nullptr && *node ? (*node)->bitmap() : nullptr;
}

std::optional<platform::Rect> ImageList::thumbArea(std::size_t index) const {
    common::XmlElement imageSet = configuration_.root().child("imageSet");
    // Index 2 takes two steps from the first `imageSet`. When the sets run out the element is
    // absent, and so is its `thumbArea`, which gives none.
    for (; index > 0 && imageSet; --index) {
        imageSet = imageSet.next_sibling("imageSet");
    }
    const common::XmlElement area = imageSet.child("thumbArea");
    if (!area) {
        return std::nullopt;
    }
    return platform::Rect{common::numberAttribute(area, "x"), common::numberAttribute(area, "y"),
                          common::numberAttribute(area, "width"), common::numberAttribute(area, "height")};
}

} // namespace game
