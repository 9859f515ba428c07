#pragma once

#include "common/Xml.h"
#include "host/overlays/menu/MenuServices.h"
#include "platform/display/Container.h"

#include <vector>

namespace host {

class MenuItem;

/// One menu of an overlay: the items of a `menu` element.
class MenuScreen : public platform::Container {
public:
    /// What a button writes to switch its own overlay's menu.
    static constexpr auto SHOW_MENU = "showMenu";

    /// `menu` is an element of `document`, or empty.
    MenuScreen(const MenuServices& services, common::XmlDocument document, common::XmlElement menu,
               std::string parentMenuName);

    /// Builds the items, then runs the enter actions.
    void renderMenu();
    void update();
    void dispose();

    bool active() const { return active_; }
    const MenuServices& services() const { return services_; }
    /// The name of the overlay.
    const std::string& parentMenuName() const { return parentMenuName_; }

private:
    MenuServices services_;
    common::XmlDocument document_;
    common::XmlElement menu_;
    std::string parentMenuName_;
    std::vector<std::shared_ptr<MenuItem>> items_;
    bool active_ = false;
};

} // namespace host
