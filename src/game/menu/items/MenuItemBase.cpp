/*
 * Takes a menu item from its markup element to the screen. `build` reads the values, draws one
 * medium, and adds filters and fades, then hooks a step on every frame that follows the pointer
 * and applies the rules. The values and their `state` overrides are read ahead of the medium,
 * while variables in the text are put in again on each `setText`. What must end with the item is
 * kept in `work_`, which `dispose` clears.
 */
#include "game/menu/items/MenuItemBase.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/DataXML.h"
#include "game/core/ExternalAPIManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/markup/ItemMarkup.h"
#include "platform/markup/ItemTextField.h"

#include <fmt/format.h>

namespace game {

// Members are initialised in the order of their declaration, and `myData()` and `services()` both
// read `context_`, so it has to stay declared ahead of `rules_` and `fades_`.
MenuItemBase::MenuItemBase(ItemContext context)
    : context_(std::move(context)), rules_(myData()), fades_(*this, services().runtime.tweens()) {}

// The values come first because the medium is drawn from them. `emulatedMouse_` is set after
// `create`, so an override of `create` still sees false. `created` runs even when the picture was
// missing, so an override can't count on a medium.
void MenuItemBase::build() {
    getDefaultValues();
    create();
    keepUntilDisposed(services().actions.registerAction("updateFilters", [this] { updateFilters(); }));
    emulatedMouse_ = services().configuration.isEnabled("mouseEmulation");
    created();
}

void MenuItemBase::dispose() {
    disposed_ = true;
    work_.clear();
    fades_.stop();
}

bool MenuItemBase::registerClick(double /*x*/, double /*y*/) {
    return false;
}

ImageExports MenuItemBase::exportPNG() {
    return {};
}

// Without its picture an item gets no filters, no fades and no step per frame.
void MenuItemBase::create() {
    if (!createMedium()) {
        return;
    }
    platform::applyScaleAndAlpha(*this, myData());
    applyFilters();
    fades_.start(myData());
    keepUntilDisposed(services().runtime.scheduler().onFrame([this] {
        const auto self = shared_from_this(); // The step may send an action that replaces the screen.
        enterFrame();
    }));
    // Applied at once, or the item would keep its initial visibility until the next frame.
    checkStates();
}

bool MenuItemBase::createMedium() {
    const std::string medium = attribute("medium");
    if (medium == "swf") {
        if (const auto clip = services().assets.getClip(attribute("id"))) {
            addChildAt(clip, 0);
        } else {
            // A missing clip is only reported, and the item goes on without it; a missing bitmap
            // ends the creation.
            context_.report(fmt::format("there is no clip \"{}\"", attribute("id")));
        }
    } else if (medium == "text") {
        createText();
    } else if (medium == "bitmap") {
        const auto picture = findPicture();
        if (!picture) {
            context_.report("its picture is missing");
            return false;
        }
        bitmapSprite_ = add<platform::Picture>(picture);
    } else {
        platform::drawRectangleMedium(*this, myData(), common::toColor(values_.color));
    }
    return true;
}

// An `id` decides alone: `src` and `source` are not tried when it names no picture. Variables are
// put into `id` only.
std::shared_ptr<platform::Bitmap> MenuItemBase::findPicture() const {
    AssetLibrary& assets = services().assets;
    if (const auto id = common::findAttribute(myData(), "id")) {
        return assets.getBitmap(substituted(*id));
    }
    const auto picture = assets.getBitmap(attribute("src"));
    return picture ? picture : assets.getBitmap(attribute("source"));
}

void MenuItemBase::enterFrame() {
    fades_.followPointer();
    checkStates();
}

void MenuItemBase::checkStates() {
    // The builder shows every item, whatever its rules say, and leaves `active_` as it was.
    if (services().gameInBuilder) {
        setVisible(true);
        return;
    }
    setVisible(rules_.visible(services().state).value_or(visible()));
    active_ = rules_.enabled(services().state).value_or(active_);
}

void MenuItemBase::getDefaultValues() {
    values_.pull(myData(), myData());
    checkForStateOverrides();
}

// Every matching `state` is applied, in document order, not just the first. A `state` without a
// `varName` is compared with the item's own variable.
void MenuItemBase::checkForStateOverrides() {
    for (const common::XmlElement state : myData().children("state")) {
        const std::string name = common::findAttribute(state, "varName").value_or(attribute("varName"));
        if (services().state.get(name).equalsText(common::attribute(state, "varValue"))) {
            values_.pull(myData(), state);
        }
    }
}

void MenuItemBase::applyFilters() {
    if (!myData().child("filter")) {
        return;
    }
    platform::Filters filters;
    for (const common::XmlElement filter : myData().children("filter")) {
        if (const auto shadow = getBitmapFilter(filter)) {
            filters.emplace_back(*shadow);
        }
    }
    // The list is built anew and handed over whole, so repeated calls don't pile up shadows.
    setFilters(std::move(filters));
}

std::optional<platform::DropShadowFilter> MenuItemBase::getBitmapFilter(common::XmlElement filter) const {
    const platform::ColorSubstitution substitute = [this](const auto& color) { return substituted(color); };
    auto shadow = platform::readShadow(filter, hover(), substitute);
    for (const common::XmlElement modifier : filter.children("stateModifier")) {
        const GameValue& value = services().state.get(common::attribute(modifier, "varName"));
        if (shadow && value.equalsText(common::attribute(modifier, "varValue"))) {
            platform::overrideShadow(*shadow, modifier, substitute);
        }
    }
    return shadow;
}

void MenuItemBase::createText() {
    // A copy, so that `values_` keeps its variables and `setText` can put in their current values
    // later.
    platform::ItemValues look = values_;
    for (std::string* value : {&look.font, &look.fontSize, &look.color, &look.align}) {
        *value = substituted(*value);
    }
    textField_ = std::make_shared<platform::ItemTextField>(services().runtime.fonts(), myData(), look);
    setMouseChildren(textField_->selectable());
    setText();
    addChildAt(textField_, 0);
}

std::string MenuItemBase::getBaseText() const {
    return substituted(values_.text);
}

// Variables are put in twice: `getBaseText` does it before the translation, and the translated
// text may bring variables of its own.
void MenuItemBase::setText() {
    if (!textField_) {
        return;
    }
    const GameState& state = services().state;
    std::string text = getBaseText();
    if (!state.skipTranslations.isTrue()) {
        text = substituted(services().externalAPI.translateText(text));
    }
    if (!textField_->show(platform::fixXMLNewlines(text))) {
        return;
    }
    if (state.skipTextResize.isTrue()) {
        textField_->center();
    } else {
        // Starts from the size in the markup, not from the one that an earlier, longer text was
        // shrunk to.
        textField_->shrinkToFit(substituted(values_.fontSize));
    }
}

std::string MenuItemBase::substituted(std::string_view text) const {
    return services().utility.replaceText(text);
}

} // namespace game
