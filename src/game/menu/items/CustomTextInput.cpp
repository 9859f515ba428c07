/*
 * Copies each way between the text field and a game variable: every check stores the field's text,
 * and an action brings the variable's value back.
 */
#include "game/menu/items/CustomTextInput.h"

#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/markup/ItemTextField.h"

namespace game {

void CustomTextInput::created() {
    if (!textField()) {
        context().report("a text input needs the medium \"text\"");
        return;
    }
    textField()->makeInput();
    // The handler captures `this`, so its registration must not outlive the item.
    keepUntilDisposed(services().actions.registerAction("updateToVariable", [this] { updateToVariable(); }));
}

void CustomTextInput::checkStates() {
    MenuItemBase::checkStates();
    if (editVar_ && textField()) {
        services().state.set(*editVar_, textField()->text());
    }
}

void CustomTextInput::updateToVariable() {
    if (!editVar_ || !textField()) {
        return;
    }
    // An unset variable leaves the typed text alone.
    if (const GameValue& value = services().state.get(*editVar_); value.isSet()) {
        textField()->setText(value.toText());
    }
}

} // namespace game
