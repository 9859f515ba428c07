/*
 * Turns pointer events into a hover look and into actions: moving over or out rebuilds the
 * filters, and a release runs the action string from the markup, piece by piece, through the
 * shared registry.
 */
#include "host/overlays/menu/CustomButton.h"

#include "common/Strings.h"
#include "host/overlays/ActionManager.h"
#include "host/overlays/menu/MenuScreen.h"
#include "host/settings/GameConfig.h"
#include "platform/input/Events.h"

namespace host {

void CustomButton::create() {
    MenuItemBase::create();
    setHandCursor(true);
    pointer_ += pointerOver.connect([this](auto&) { setHover(platform::Hover::On); });
    pointer_ += pointerOut.connect([this](auto&) { setHover(platform::Hover::Off); });
    pointer_ += pointerUp.connect([this](auto& event) { buttonClick(event); });
}

void CustomButton::setHover(platform::Hover hover) {
    // Set first, since `applyFilters` asks `hover()` for the state.
    hover_ = hover;
    applyFilters();
}

void CustomButton::buttonClick(platform::PointerEvent& event) const {
    event.stopPropagation();
    // Copies, because the first action may well replace this button's screen.
    const MenuServices services = screen().services();
    const std::string ownShowMenu = MenuScreen::SHOW_MENU + screen().parentMenuName();
    // Split first, because `replaceFirst` changes one occurrence per piece. In the overlay
    // "promo", "showMenu,help" becomes "showMenupromo,help", the name its `MenuScreenManager`
    // registered.
    for (const auto& action : common::split(values().action, ';')) {
        services.actions.doAction(
            common::replaceFirst(services.config.replaceText(action), MenuScreen::SHOW_MENU, ownShowMenu));
    }
}

} // namespace host
