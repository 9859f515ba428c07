#pragma once

#include "game/menu/items/CustomButton.h"

namespace game {

/// A button whose face is a picture, framed in the style that the variable "sharedPictureCropStyle" chooses.
class SharedPictureItem final : public CustomButton {
public:
    using CustomButton::CustomButton;

private:
    void create() override;
};

} // namespace game
