/*
 * Remembers the text of its variable, and rebuilds the button's look when a check finds another
 * one.
 */
#include "game/menu/items/CustomButtonWithStates.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"

namespace game {

void CustomButtonWithStates::updateItem() {
    myVarValue_ = variableText();
    getDefaultValues();
    // Comes last, as it paints with the colour and opacity that were just read.
    buttonOut();
}

void CustomButtonWithStates::created() {
    myVarValue_ = variableText();
}

void CustomButtonWithStates::checkStates() {
    CustomButton::checkStates();
    if (variableText() != myVarValue_) {
        updateItem();
    }
}

std::string CustomButtonWithStates::variableText() const {
    return services().state.get(attribute("varName")).toText();
}

} // namespace game
