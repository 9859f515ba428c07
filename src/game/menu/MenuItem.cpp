#include "game/menu/MenuItem.h"

#include "game/core/ActionManager.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "game/menu/ItemKinds.h"
#include "game/menu/items/MenuItemBase.h"
#include "platform/markup/ItemMarkup.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

MenuItem::MenuItem(ItemContext context) : context_(std::move(context)) {
    platform::applyContainerAttributes(*this, myData());
}

void MenuItem::createItem() {
    if (!context_.screenIsActive()) {
        return;
    }
    const auto self = shared_from_this();
    dispose();
    removeChildren();
    myItem_ = buildItem();
    if (!myItem_) {
        return;
    }
    if (!context_.screenIsActive()) {
        dispose(); // The item's own build has replaced the screen.
    }
    setPosition(coordinate("x"), coordinate("y"));
    addChildAt(myItem_, 0);
}

std::shared_ptr<MenuItemBase> MenuItem::buildItem() const {
    try {
        auto item = makeItem(context_);
        item->build();
        return item;
    } catch (const std::exception& error) {
        context_.report(error.what());
        return nullptr;
    }
}

double MenuItem::coordinate(const char* name) const {
    const std::string expression = common::attribute(myData(), name);
    const double value = context_.services.utility.calculateValue(expression);
    if (std::isfinite(value)) {
        return value;
    }
    context_.report(fmt::format("{}=\"{}\" gives no number", name, expression));
    return 0;
}

void MenuItem::updateData(common::XmlElement element) {
    const common::XmlElement old = myData();
    context_.element = old.parent().insert_copy_before(element, old);
    // The old item, or another manager's, may still read the old element. Beyond the root it stays valid,
    // and no search finds it.
    old.root().append_move(old);
    createItem();
}

void MenuItem::dispose() {
    if (myItem_) {
        myItem_->dispose();
    }
}

bool MenuItem::registerClick(double x, double y) {
    return myItem_ && myItem_->registerClick(x, y);
}

ImageExports MenuItem::exportPNG() {
    return myItem_ ? myItem_->exportPNG() : ImageExports();
}

void MenuItem::triggerAction() {
    context_.services.actions.doAction(common::attribute(myData(), "action"));
}

} // namespace game
