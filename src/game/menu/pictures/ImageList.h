#pragma once

#include "common/Xml.h"
#include "game/core/assets/AssetStore.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <optional>

namespace game {

struct Services;

/// The asset library's list "images", with the thumbnail boxes that the configuration gives its pictures.
/// Where there is no such list, this one is empty.
class ImageList {
public:
    explicit ImageList(Services& services);

    std::size_t size() const { return entries_ ? entries_->size() : 0; }
    /// Null when `index` names no entry, or one that is no picture.
    std::shared_ptr<platform::Bitmap> picture(double index) const;
    /// The `thumbArea` of the `imageSet` at that position.
    std::optional<platform::Rect> thumbArea(std::size_t index) const;

private:
    std::shared_ptr<const AssetStore::DataArray> entries_;
    common::XmlDocument configuration_;
};

} // namespace game
