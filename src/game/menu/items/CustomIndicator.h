#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace game {

/// A text that follows the game variables that it names.
class CustomIndicator final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

private:
    void checkStates() override;

    bool keepUpdating_ = true;
};

} // namespace game
