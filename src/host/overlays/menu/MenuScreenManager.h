#pragma once

#include "common/Xml.h"
#include "host/overlays/menu/MenuServices.h"
#include "platform/display/Container.h"

namespace host {

class MenuScreen;

/// Shows one of an overlay's menus at a time. The action "showMenu" + the overlay's name switches them.
class MenuScreenManager : public platform::Container {
public:
    MenuScreenManager(const MenuServices& services, common::XmlDocument document, std::string overlayName);

    /// An id that no menu has gives an empty screen. Throws when enter actions lead round in a circle.
    void renderMenu(const std::string& menuId);
    void setXML(common::XmlDocument document) { document_ = std::move(document); }
    /// For good: no later menu shows.
    void hide();
    /// Builds the items again, except pictures, so that texts show their variables' present values.
    void update();
    /// True until the first render, whether or not it found a menu.
    bool firstMenu() const { return firstMenu_; }

private:
    MenuServices services_;
    common::XmlDocument document_;
    std::string overlayName_;
    std::shared_ptr<MenuScreen> currentMenu_;
    bool firstMenu_ = true;
    int nesting_ = 0; ///< How many renders are under way, each started by an enter action of the one before.
    platform::Connection showMenuAction_;
};

} // namespace host
