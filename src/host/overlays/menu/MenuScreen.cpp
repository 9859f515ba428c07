/*
 * Shows one menu by building an item for each `item` element and then running its enter actions.
 * The screen keeps its own document handle beside the menu element it reads.
 */
#include "host/overlays/menu/MenuScreen.h"

#include "host/overlays/ActionManager.h"
#include "host/overlays/menu/MenuItem.h"

namespace host {

MenuScreen::MenuScreen(const MenuServices& services, common::XmlDocument document, common::XmlElement menu,
                       std::string parentMenuName)
    : services_(services),
      document_(std::move(document)),
      menu_(menu),
      parentMenuName_(std::move(parentMenuName)) {}

void MenuScreen::renderMenu() {
    active_ = true;
    for (const auto item : menu_.children("item")) {
        items_.push_back(add<MenuItem>(*this, item));
    }
    // Run last, because an action may replace this screen, and `dispose` then has to find all its
    // items. Unlike a button's action, this text is passed on unchanged, so "showMenu" needs the
    // overlay's name after it.
    for (const auto enterAction : menu_.children("enterAction")) {
        services_.actions.doAction(common::attribute(enterAction, "action"));
    }
}

void MenuScreen::update() {
    for (const auto& item : items_) {
        item->update();
    }
}

void MenuScreen::dispose() {
    active_ = false;
    for (; !items_.empty(); items_.pop_back()) {
        items_.back()->dispose();
        items_.back()->removeFromParent();
    }
}

} // namespace host
