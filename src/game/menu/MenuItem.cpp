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
    // The element is rewritten where it stands rather than replaced, so that whatever holds it (the item
    // that is about to go, another manager's screen of the same menu, a game element that was handed it)
    // still holds a valid element, and one that says what the document says.
    pugi::xml_document copy; // The new markup may lie within the old.
    const common::XmlElement markup = copy.append_copy(element);
    common::XmlElement own = myData();
    if (markup) {
        own.set_name(markup.name()); // Without markup the element keeps only its name, and builds nothing.
    }
    own.remove_attributes();
    own.remove_children();
    for (const pugi::xml_attribute attribute : markup.attributes()) {
        own.append_copy(attribute);
    }
    for (const common::XmlElement child : markup.children()) {
        own.append_copy(child);
    }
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
