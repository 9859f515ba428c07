#pragma once

#include "game/menu/items/MenuItemBase.h"

#include <limits>

namespace platform {
class Shape;
}

namespace game {

/// Shows a game variable as the filled part of a bar: two rectangles, or a picture that is cut to that part.
class CustomBar final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

private:
    void created() override;
    /// In place of the base's, whose rules therefore hold for a bar at its creation only.
    void enterFrame() override;

    void drawRectangles();
    void drawMask();
    /// The filled part of `full`; empty when the fraction or the orientation makes no sense.
    platform::Rect filledPart(const platform::Rect& full) const;

    std::string orientation_ = common::findAttribute(myData(), "orientation").value_or("horizontal");
    double lastValue_ = std::numeric_limits<double>::quiet_NaN();
    double percent_ = 0;
    std::shared_ptr<platform::Shape> maskSprite_;
};

} // namespace game
