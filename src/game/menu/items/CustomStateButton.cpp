/*
 * Chooses its text by the variable, and on a click either flips that variable or sends the
 * markup's action.
 */
#include "game/menu/items/CustomStateButton.h"

#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"

namespace game {

std::string CustomStateButton::getBaseText() const {
    return attribute(isOn() ? "trueStateText" : "falseStateText");
}

void CustomStateButton::buttonClick() {
    if (attributeIs("action", "toggleVar")) {
        services().state.toggle(attribute("varName"));
    } else {
        services().actions.doAction(attribute("action"));
    }
    // After the change, so that `getBaseText` sees the new state.
    setText();
    sendSoundHook("buttonClickSound");
}

bool CustomStateButton::isOn() const {
    return services().state.get(attribute("varName")).isOn();
}

} // namespace game
