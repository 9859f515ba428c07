/*
 * Builds a row of thumbnails from the image list and centres it in the box. Each thumbnail writes
 * its list index to "galleryScene" and is updated from that variable on every frame.
 */
#include "game/menu/pictures/GallerySelectorItem.h"

#include "common/Numbers.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/menu/pictures/Cutting.h"
#include "game/menu/pictures/ImageList.h"
#include "game/menu/pictures/ImageSelectorThumb.h"

namespace game {
namespace {

// Leaves the row height to decide the scale, except for pictures so wide that they would pass this
// width.
constexpr double WIDEST_THUMBNAIL = 1000;

} // namespace

void GallerySelectorItem::create() {
    // The base calls `checkStates` from here, while the array is still empty.
    MenuItemBase::create();
    if (!SelectorBox::isRoom(box_.rowHeight())) {
        context().report("its row has no room for a thumbnail");
        return;
    }
    fillSceneThumbArray();
    positionThumbs();
}

void GallerySelectorItem::checkStates() {
    for (const auto& thumb : sceneThumbArray_) {
        thumb->update();
    }
    MenuItemBase::checkStates();
}

void GallerySelectorItem::fillSceneThumbArray() {
    const ImageList images(services());
    for (std::size_t index = 0; index < images.size(); ++index) {
        const auto picture = images.picture(static_cast<double>(index));
        if (!picture) {
            // A skipped entry leaves no gap in the row, but the others keep their list index as
            // value.
            continue;
        }
        const auto part = cutOut(*picture, images.thumbArea(index).value_or(picture->rect()), WHITE);
        sceneThumbArray_.push_back(std::make_shared<ImageSelectorThumb>(
            services().state, fitInto(*part, {WIDEST_THUMBNAIL, box_.rowHeight()}), "galleryScene",
            std::to_string(index)));
    }
}

void GallerySelectorItem::positionThumbs() {
    const auto thumbLayer = add<platform::Container>();
    // Starts with a margin and adds one after each thumbnail: widths of 100 and 150 with a margin
    // of 10 give 280.
    double extent = box_.hMargin;
    for (const auto& thumb : sceneThumbArray_) {
        if (static_cast<double>(thumbLayer->numChildren()) < box_.hCount) {
            thumb->setPosition(extent, box_.vMargin);
            thumbLayer->addChild(thumb);
            extent += thumb->width() + box_.hMargin;
        }
    }
    // A row that fills the box stays at the left, without a background.
    if (thumbLayer->numChildren() == 0 || extent >= box_.width) {
        return;
    }
    if (const auto color = common::findAttribute(myData(), "backgroundColor")) {
        thumbLayer->graphics().fillRect({0, 0, extent, box_.height},
                                        platform::Color{common::toColor(*color)});
    }
    // A row of 280 in a box of 400 moves to 60, and its background with it.
    thumbLayer->setX((box_.width - extent) / 2);
}

} // namespace game
