#pragma once

#include "game/menu/ImageExport.h"
#include "game/menu/ItemContext.h"
#include "platform/display/Container.h"

#include <memory>

namespace game {

class MenuItemBase;

/// The container of one `item` element: it makes the item of the element's `type`, and places it.
class MenuItem final : public platform::Container {
public:
    /// Empty until `createItem`.
    explicit MenuItem(ItemContext context);

    /// Makes the item, in place of the one that there was. One that cannot be made is reported, and leaves
    /// the container empty. Nothing is made on a screen that has been disposed.
    void createItem();
    void update() { createItem(); }
    /// Gives this item's element, in the document, the markup of `element`, and remakes the item.
    void updateData(common::XmlElement element);
    void dispose();

    bool registerClick(double x, double y);
    ImageExports exportPNG();
    /// Runs the element's `action`.
    void triggerAction();

    common::XmlElement myData() const { return context_.element; }
    /// Null for an empty container.
    const std::shared_ptr<MenuItemBase>& myItem() const { return myItem_; }

private:
    std::shared_ptr<MenuItemBase> buildItem() const;
    double coordinate(const char* name) const;

    ItemContext context_;
    std::shared_ptr<MenuItemBase> myItem_;
};

} // namespace game
