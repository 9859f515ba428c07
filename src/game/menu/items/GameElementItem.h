#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace game {

/// A slot that takes a game element of the asset library over from whichever screen had it before.
class GameElementItem final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

private:
    void created() override;
};

} // namespace game
