/*
 * Builds the visible content of one menu item from its markup. The values are read first, then the
 * text or picture is made, and scale, alpha and filters are applied last. Text can be made again
 * later from the same stored values, so its variables are filled in afresh each time.
 */
#include "host/overlays/menu/MenuItemBase.h"

#include "common/Numbers.h"
#include "host/overlays/AssetLibrary.h"
#include "host/overlays/menu/MenuScreen.h"
#include "host/settings/GameConfig.h"
#include "platform/markup/ItemMarkup.h"
#include "platform/markup/ItemTextField.h"

namespace host {

void MenuItemBase::create() {
    values_.pull(data_, data_);
    // Set after `pull`, so it replaces a font that the markup names.
    values_.font = "Cooper Black";
    if (common::attributeIs(data_, "medium", "text")) {
        createText();
    } else if (common::attributeIs(data_, "medium", "bitmap") && !createPicture()) {
        // An item whose picture is not found stays empty, without scale, alpha or filters.
        return;
    }
    platform::drawRectangleMedium(*this, data_, common::toColor(values_.color));
    platform::applyScaleAndAlpha(*this, data_);
    applyFilters();
}

void MenuItemBase::updateText() {
    if (textField_) {
        createText();
    }
}

void MenuItemBase::applyFilters() {
    // The list starts empty each time, so shadows from the previous hover state do not pile up.
    platform::Filters filters;
    for (const auto filter : data_.children("filter")) {
        if (const auto shadow = platform::readShadow(filter, hover())) {
            filters.emplace_back(*shadow);
        }
    }
    setFilters(std::move(filters));
}

bool MenuItemBase::createPicture() {
    const auto instance = screen_.services().assets.getInstance(common::attribute(data_, "source"));
    const auto* picture = std::get_if<std::shared_ptr<platform::Node>>(&instance);
    if (picture) {
        addChild(*picture);
    }
    return picture != nullptr;
}

void MenuItemBase::createText() {
    // The old field has to go first, or both texts would show.
    if (textField_) {
        textField_->removeFromParent();
    }
    textField_ = add<platform::ItemTextField>(screen_.services().fonts, data_, values_);
    setMouseChildren(textField_->selectable());
    setText();
}

void MenuItemBase::setText() {
    if (textField_->show(platform::fixXMLNewlines(screen_.services().config.replaceText(getBaseText())))) {
        textField_->center();
    }
}

} // namespace host
