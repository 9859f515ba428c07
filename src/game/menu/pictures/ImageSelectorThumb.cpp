/*
 * Shows a picture under a black cover whose opacity tells whether it is chosen. A click writes the
 * variable, and `update` follows it when other code changes it; the thumbnail chosen before is
 * dimmed by its own next `update`.
 */
#include "game/menu/pictures/ImageSelectorThumb.h"

#include "game/core/variables/VariableStore.h"
#include "game/menu/pictures/Cutting.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"

namespace game {
namespace {

constexpr double COVER_OFF = 0.8;
constexpr double COVER_ON = 0;

} // namespace

ImageSelectorThumb::ImageSelectorThumb(VariableStore& variables, std::shared_ptr<platform::Bitmap> picture,
                                       std::string varName, std::string value)
    : variables_(variables), varName_(std::move(varName)), value_(std::move(value)) {
    // The cover takes the picture's bounds and is added after it, so it lies on top.
    const platform::Rect area = add<platform::Picture>(std::move(picture))->bounds();
    const auto cover = add<platform::Shape>();
    cover->graphics().fillRect(area, BLACK);
    cover->setAlpha(COVER_OFF);
    cover_ = cover;

    setHandCursor(true);
    pointerListeners_ += clicked.connect([this](platform::PointerEvent&) { selectItem(); });
    pointerListeners_ += pointerOver.connect([this](platform::PointerEvent&) { cover_->setAlpha(COVER_ON); });
    // A selected thumbnail stays bright when the pointer leaves.
    pointerListeners_ += pointerOut.connect(
        [this](platform::PointerEvent&) { cover_->setAlpha(selected_ ? COVER_ON : COVER_OFF); });
}

// Acts only on a change, so the brightening under the pointer survives the calls in between. A
// choice made elsewhere goes through `selectItem` too, which brings "selectedImageId" up to date.
void ImageSelectorThumb::update() {
    const bool chosen = variables_.get(varName_).equalsText(value_);
    if (chosen && !selected_) {
        selectItem();
    } else if (!chosen && selected_) {
        selected_ = false;
        cover_->setAlpha(COVER_OFF);
    }
}

void ImageSelectorThumb::selectItem() {
    cover_->setAlpha(COVER_ON);
    variables_.set(varName_, value_);
    variables_.set("selectedImageId", sceneId_);
    selected_ = true;
}

} // namespace game
