/*
 * Builds the items of one menu, runs its actions and timers, and takes it all down again. Actions
 * and item builds may dispose the screen while its own methods are running, so those methods hold
 * a reference to it and check `active_` between steps. `menuList_` keeps the items in document
 * order, also after the disposal.
 */
#include "game/menu/MenuScreen.h"

#include "game/core/ActionManager.h"
#include "game/core/Services.h"
#include "game/menu/MenuItem.h"

#include <algorithm>
#include <iterator>

namespace game {

MenuScreen::MenuScreen(Services& services, common::XmlDocument document, common::XmlElement menu)
    : services_(services), document_(std::move(document)), renderData_(menu) {}

void MenuScreen::renderMenu() {
    const auto self = shared_from_this();
    // Set before the items are built, as `MenuItem::createItem` makes nothing on an inactive
    // screen.
    active_ = true;
    buildItems();
    if (const auto action = common::findAttribute(renderData_, "onLoadAction"); action && active_) {
        services_.actions.doAction(*action);
    }
    if (!active_) {
        return;
    }
    for (const common::XmlElement timer : renderData_.children("timer")) {
        timerList_.push_back(std::make_unique<TimerItem>(services_, timer));
    }
    for (const common::XmlElement enter : renderData_.children("enterAction")) {
        if (active_) {
            services_.actions.doAction(common::attribute(enter, "action"));
        }
    }
}

void MenuScreen::buildItems() {
    const auto self = std::static_pointer_cast<MenuScreen>(shared_from_this());
    for (const common::XmlElement element : renderData_.children("item")) {
        // Listed before it is built, so that a disposal in the middle of its build reaches it.
        const auto item = std::make_shared<MenuItem>(ItemContext{services_, self, document_, element});
        menuList_.push_back(item);
        item->createItem();
        // The build of this item has disposed the screen, so neither it nor the items after it are
        // put on display.
        if (!active_) {
            return;
        }
        addChild(item);
    }
}

void MenuScreen::dispose() {
    if (!active_) {
        return;
    }
    const auto self = shared_from_this();
    // Cleared before the exit actions, so that one which disposes the screen again returns at the
    // check above instead of running them a second time.
    active_ = false;
    try {
        for (const common::XmlElement exit : renderData_.children("exitAction")) {
            services_.actions.doAction(common::attribute(exit, "action"));
        }
    } catch (...) {
        stopTimersAndItems(); // There is no second disposal that could.
        throw;
    }
    stopTimersAndItems();
}

void MenuScreen::stopTimersAndItems() {
    // Timers go before items, and each list goes backwards, so what was made last is stopped
    // first.
    std::for_each(timerList_.rbegin(), timerList_.rend(), [](const auto& timer) { timer->destroy(); });
    std::for_each(menuList_.rbegin(), menuList_.rend(), [](const auto& item) { item->dispose(); });
}

void MenuScreen::update() {
    const auto self = shared_from_this();
    // A rebuild may dispose the screen. The list itself does not change then, so the loop stays
    // valid, and the remaining items build nothing.
    for (const auto& item : menuList_) {
        if (!common::attributeIs(item->myData(), "medium", "bitmap")) {
            item->update();
        }
    }
}

bool MenuScreen::registerClick(double x, double y) {
    const auto self = shared_from_this();
    bool taken = false;
    for (const auto& item : menuList_) {
        // The call stands left of `||`, so that an item is still offered the click after another
        // has taken it.
        taken = item->registerClick(x, y) || taken;
    }
    return taken;
}

void MenuScreen::removeCPMstar() {
    for (const auto& item : menuList_) {
        if (common::attributeIs(item->myData(), "type", "cpmstar")) {
            removeChild(*item);
        }
    }
}

ImageExports MenuScreen::exportPNGs() {
    ImageExports images;
    for (const auto& item : menuList_) {
        std::ranges::move(item->exportPNG(), std::back_inserter(images));
    }
    return images;
}

} // namespace game
