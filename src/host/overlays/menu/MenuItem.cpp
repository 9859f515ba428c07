/*
 * Wraps one item in a container that carries its position, so the item inside can be thrown away
 * and built again from the same markup.
 */
#include "host/overlays/menu/MenuItem.h"

#include "host/overlays/menu/CustomButton.h"
#include "platform/markup/ItemMarkup.h"

#include <utility>

namespace host {

MenuItem::MenuItem(const MenuScreen& screen, common::XmlElement data) : screen_(screen), data_(data) {
    createItem();
}

void MenuItem::update() {
    if (!common::attributeIs(data_, "medium", "bitmap")) {
        dispose();
        createItem();
    }
}

void MenuItem::dispose() {
    // The member is emptied first, so a second call finds nothing to do.
    if (const auto item = std::exchange(item_, nullptr)) {
        item->dispose();
        item->removeFromParent();
    }
}

void MenuItem::createItem() {
    if (common::attributeIs(data_, "type", "static")) {
        item_ = add<MenuItemBase>(screen_, data_);
    } else if (common::attributeIs(data_, "type", "button")) {
        item_ = add<CustomButton>(screen_, data_);
    } else {
        // Leaves `item_` null, which `dispose` allows for; `update` simply ends up here again.
        return;
    }
    item_->create();
    // What is no number leaves the item at 0.
    setX(common::numberAttribute(data_, "x"));
    setY(common::numberAttribute(data_, "y"));
    platform::applyContainerAttributes(*this, data_);
}

} // namespace host
