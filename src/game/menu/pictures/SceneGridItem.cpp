/*
 * Lays out one thumbnail per scene in a grid. `create` first makes a thumbnail for every scene,
 * from a packed bitmap, from the scene's picture or as a blank tile, and then places as many as
 * the grid holds. Derived kinds supply the count, the packed key and the way to make a thumbnail.
 */
#include "game/menu/pictures/SceneGridItem.h"

#include "game/core/AssetLibrary.h"
#include "game/core/Services.h"
#include "game/menu/pictures/Cutting.h"
#include "game/menu/pictures/SceneThumb.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// The count is a game variable, which markup can set to anything.
constexpr double MOST_SCENES = 1000;
constexpr platform::Color PLACEHOLDER{0x808080};

} // namespace

void SceneGridItem::create() {
    MenuItemBase::create();
    const platform::Size cell = box_.cell();
    // Checked before any thumbnail is made, since blank tiles and reduced pictures take their size
    // from the cell.
    if (!SelectorBox::isRoom(cell.width) || !SelectorBox::isRoom(cell.height)) {
        context().report("its grid has no room for a thumbnail");
        return;
    }
    fillSceneThumbArray();
    positionThumbs();
}

void SceneGridItem::dispose() {
    // Each thumbnail leaves the array once it is disposed, so a second call finds none left.
    for (; !sceneThumbArray_.empty(); sceneThumbArray_.pop_back()) {
        sceneThumbArray_.back()->dispose();
    }
    MenuItemBase::dispose();
}

void SceneGridItem::fillSceneThumbArray() {
    const double count = std::min(sceneCount(), MOST_SCENES);
    std::shared_ptr<platform::Bitmap> placeholder;
    // Compared as doubles, so a count that is negative or NaN gives no scenes, and 2.5 gives
    // three.
    for (std::size_t scene = 0; static_cast<double>(scene) < count; ++scene) {
        auto picture = thumbnail(scene);
        // Only the first missing thumbnail is reported, and all later ones share its blank tile.
        if (!picture && !placeholder) {
            // A blank tile keeps the scene within the player's reach.
            context().report(fmt::format("there is no thumbnail \"{}\"", packedKey(scene)));
            placeholder = platform::Bitmap::create(box_.cell().width, box_.cell().height, PLACEHOLDER);
        }
        const auto thumb = std::make_shared<SceneThumb>(services(), scene);
        thumb->receiveBitmapData(picture ? picture : placeholder);
        sceneThumbArray_.push_back(thumb);
    }
}

// Fills row by row from the corner, with margins only between cells. With three columns, cells of
// 100 by 80 and margins of 10, scene 4 lands in row 1, column 1, at (110, 90). Thumbnails past the
// last row stay in the array but are not added.
void SceneGridItem::positionThumbs() {
    const platform::Size cell = box_.cell();
    double row = 0;
    double column = 0;
    for (const auto& thumb : sceneThumbArray_) {
        if (row >= box_.vCount) {
            break;
        }
        thumb->constrain(cell);
        thumb->setPosition(column * (cell.width + box_.hMargin), row * (cell.height + box_.vMargin));
        addChild(thumb);
        if (++column >= box_.hCount) {
            column = 0;
            ++row;
        }
    }
}

// A packed thumbnail wins over the picture in the image list. One made here is registered with the
// assets, as "sceneThumb4" for scene 4.
std::shared_ptr<platform::Bitmap> SceneGridItem::thumbnail(std::size_t scene) const {
    AssetLibrary& assets = services().assets;
    if (auto packed = assets.getBitmap(packedKey(scene))) {
        return packed;
    }
    const auto picture = imageArray_.picture(static_cast<double>(scene));
    if (!picture) {
        return nullptr;
    }
    auto made = makeThumbnail(scene, *picture);
    assets.registerBitmap(fmt::format("sceneThumb{}", scene), made);
    return made;
}

common::XmlElement SceneGridItem::cropOffset(std::size_t scene) const {
    for (const common::XmlElement offset : myData().children("cropOffset")) {
        // An offset without an `id` counts as -1, which matches no scene. The first match wins.
        if (common::numberAttribute(offset, "id", -1) == static_cast<double>(scene)) {
            return offset;
        }
    }
    return {};
}

std::shared_ptr<platform::Bitmap> SceneGridItem::reduce(const platform::Bitmap& picture) const {
    const platform::Size cell = box_.cell();
    // The doubled cell is a limit, not the exact size: the default fit keeps the proportions.
    return fitInto(picture, {2 * cell.width, 2 * cell.height});
}

std::shared_ptr<platform::Bitmap> SceneGridItem::portraitThumbnail(std::size_t scene,
                                                                   const platform::Bitmap& picture) const {
    const common::XmlElement offset = cropOffset(scene);
    if (!common::attributeIs(offset, "mode", "portrait")) {
        return reduce(picture);
    }
    // The strip is a quarter of the picture wide and as high as the picture. `percent` is a share
    // of the other three quarters, counted from the end of the first: at a width of 1600, 0 starts
    // it at 400, and 0.5 at 400 + 600 = 1000.
    const double quarter = picture.width() / 4;
    const double left = quarter + common::numberAttribute(offset, "percent") * 3 * quarter;
    return reduce(*cutOut(picture, {left, 0, quarter, picture.height()}, WHITE));
}

} // namespace game
