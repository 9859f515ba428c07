#pragma once

#include "game/menu/items/CustomButton.h"

namespace game {

/// A button that shows one of two texts by a game variable, and can flip that variable.
class CustomStateButton final : public CustomButton {
public:
    using CustomButton::CustomButton;

private:
    std::string getBaseText() const override;
    void buttonClick() override;

    bool isOn() const;
};

} // namespace game
