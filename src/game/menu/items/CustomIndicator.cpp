/*
 * Sets its text on each check, or once only with `updateOnlyOnce`.
 */
#include "game/menu/items/CustomIndicator.h"

namespace game {

void CustomIndicator::checkStates() {
    MenuItemBase::checkStates();
    if (keepUpdating_) {
        setText();
        keepUpdating_ = !attributeIs("updateOnlyOnce", "true");
    }
}

} // namespace game
