#pragma once

#include "game/menu/items/MenuItemBase.h"

namespace game {

/// Shows the picture of the list "images" whose index an expression gives, and follows that expression.
class SceneViewItem final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

private:
    void create() override;
    void checkStates() override;

    double evaluateId() const;
    /// Shows nothing when the index names no picture.
    void showImage();
    /// Fits the picture into the box, centred.
    void constrain();

    std::shared_ptr<platform::Picture> myBitmapSprite_;
    double currentID_ = 0;
};

} // namespace game
