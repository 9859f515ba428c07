#pragma once

#include "game/menu/items/CustomButton.h"

namespace game {

/// A button that takes up its `state` children again whenever its game variable changes.
class CustomButtonWithStates final : public CustomButton {
public:
    using CustomButton::CustomButton;

    /// Reads the values and the matching states again, and drops the hover.
    void updateItem();

private:
    void created() override;
    void checkStates() override;

    std::string variableText() const;

    std::string myVarValue_ = "undefined";
};

} // namespace game
