#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"

namespace host {

class MenuItemBase;
class MenuScreen;

/// The place of one `item` element on its screen. It stays empty for a type other than "static" and "button".
class MenuItem : public platform::Container {
public:
    MenuItem(const MenuScreen& screen, common::XmlElement data);

    /// Builds the item again, unless it is a picture.
    void update();
    void dispose();
    /// An overlay's buttons act on the pointer alone.
    void triggerAction() {}

private:
    void createItem();

    const MenuScreen& screen_;
    common::XmlElement data_;
    std::shared_ptr<MenuItemBase> item_;
};

} // namespace host
