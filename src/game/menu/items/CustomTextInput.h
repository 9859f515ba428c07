#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace game {

/// A field that the player types into. It writes its game variable on every frame.
class CustomTextInput final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// The handler of the action of that name: shows the variable's value in the field.
    void updateToVariable();

private:
    void created() override;
    void checkStates() override;

    std::optional<std::string> editVar_ = common::findAttribute(myData(), "editVar");
};

} // namespace game
