#include "game/menu/pictures/SceneViewItem.h"

#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "game/menu/pictures/Cutting.h"
#include "game/menu/pictures/ImageList.h"
#include "game/menu/pictures/SelectorBox.h"
#include "platform/display/Picture.h"

namespace game {

void SceneViewItem::create() {
    currentID_ = evaluateId();
    myBitmapSprite_ = std::make_shared<platform::Picture>();
    MenuItemBase::create();
    addChild(myBitmapSprite_);
    if (common::findAttribute(myData(), "mode").value_or("originalImage") == "originalImage") {
        showImage();
    }
}

void SceneViewItem::checkStates() {
    if (attributeIs("skipUpdate", "true")) {
        return;
    }
    if (const double id = evaluateId(); id != currentID_) {
        currentID_ = id;
        showImage();
    }
    MenuItemBase::checkStates();
}

double SceneViewItem::evaluateId() const {
    return services().utility.calculateValue(attribute("id"));
}

void SceneViewItem::showImage() {
    myBitmapSprite_->setBitmap(ImageList(services()).picture(currentID_));
    if (myBitmapSprite_->bitmap() && !attributeIs("contrainImageWithinBounds", "false")) {
        constrain();
    }
}

void SceneViewItem::constrain() {
    const platform::Bitmap& picture = *myBitmapSprite_->bitmap();
    const SelectorBox box(myData());
    const double scale = scaleToFit(picture, {box.width, box.height});
    myBitmapSprite_->setScale(scale);
    myBitmapSprite_->setPosition((box.width - picture.width() * scale) / 2,
                                 (box.height - picture.height() * scale) / 2);
}

} // namespace game
