/*
 * Keeps one screen at a time for an overlay and replaces it whenever a menu is asked for, directly
 * or through the action registered under the overlay's own name. Enter actions can call back into
 * `renderMenu` before it returns, so the calls are counted.
 */
#include "host/overlays/menu/MenuScreenManager.h"

#include "common/Error.h"
#include "host/overlays/ActionManager.h"
#include "host/overlays/menu/MenuScreen.h"

namespace host {

namespace {

constexpr int DEEPEST_NESTING = 32;

} // namespace

MenuScreenManager::MenuScreenManager(const MenuServices& services, common::XmlDocument document,
                                     std::string overlayName)
    : services_(services),
      document_(std::move(document)),
      overlayName_(std::move(overlayName)),
      showMenuAction_(services.actions.registerAction(
          MenuScreen::SHOW_MENU + overlayName_, [this](const std::string& menuId) { renderMenu(menuId); })) {}

void MenuScreenManager::renderMenu(const std::string& menuId) {
    // Two menus whose enter actions show each other would recurse until the stack ran out. With 32
    // calls under way, the next one throws.
    if (nesting_ == DEEPEST_NESTING) {
        throw common::Error("The menus of the overlay " + overlayName_ + " show each other without end.");
    }
    firstMenu_ = false;
    if (currentMenu_) {
        currentMenu_->dispose();
        currentMenu_->removeFromParent();
    }
    // Held here too, since one of its enter actions may replace it.
    const auto screen = std::make_shared<MenuScreen>(
        services_, document_, common::findChild(document_.root(), "menu", "id", menuId), overlayName_);
    currentMenu_ = screen;
    addChildAt(screen, 0);
    ++nesting_;
    try {
        screen->renderMenu();
    } catch (...) {
        // Counted down on failure too, or every error would use up a level for good.
        --nesting_;
        throw;
    }
    --nesting_;
}

void MenuScreenManager::hide() {
    setVisible(false);
    if (currentMenu_) {
        // The emptied screen stays current; updating or disposing of it again does nothing.
        currentMenu_->dispose();
    }
}

void MenuScreenManager::update() {
    if (currentMenu_) {
        currentMenu_->update();
    }
}

} // namespace host
