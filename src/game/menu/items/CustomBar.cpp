/*
 * Reads a game variable on each frame, turns it into a fraction and redraws the bar when the
 * number has changed. Both ways of drawing, the two rectangles and the mask over a picture, get
 * their area from `filledPart`.
 */
#include "game/menu/items/CustomBar.h"

#include "common/Numbers.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/markup/ItemMarkup.h"

#include <cmath>

namespace game {
namespace {

constexpr double BORDER = 1;

} // namespace

void CustomBar::created() {
    enterFrame();
}

void CustomBar::enterFrame() {
    const GameState& state = services().state;
    const GameValue& variable = state.get(attribute("varName"));
    const std::string text = variable.isSet() ? variable.toText() : "0";
    const double value = common::toNumber(text);
    // `lastValue_` starts as NaN, which equals nothing, so the first number is always drawn.
    if (text == "NaN" || value == lastValue_) {
        return;
    }
    lastValue_ = value;
    // With `varIsPercent` the value is the fraction itself: 0.25 fills a quarter, as does 30 with
    // a `maxValue` of 120.
    percent_ =
        attributeIs("varIsPercent", "true") ? value : value / common::numberAttribute(myData(), "maxValue");

    if (bitmapSprite()) {
        drawMask();
    } else if (common::findAttribute(myData(), "medium").value_or("rect") == "rect") {
        drawRectangles();
    }

    if (const auto name = common::findAttribute(myData(), "visibleVar")) {
        if (const GameValue& shown = state.get(*name); shown.isTrue() || shown.isFalse()) {
            setVisible(shown.isTrue());
        }
    }
}

void CustomBar::drawRectangles() {
    graphics().clear();
    platform::Rect background = platform::itemBox(myData());
    if (orientation_ == "horizontal") {
        background.height += 2 * BORDER; // Markup gives a horizontal bar's height without its border.
    } else if (orientation_ != "vertical") {
        return;
    }
    const auto color = [this](const char* name) {
        return platform::Color{common::toColor(substituted(attribute(name)))};
    };
    graphics().fillRect(background, color("backColor"));
    // Shrunk by the border on each side, so that the background shows as a frame around the fill.
    graphics().fillRect(filledPart(background.inflated(-BORDER, -BORDER)), color("color"));
}

void CustomBar::drawMask() {
    // The mask shape is made once, and only its rectangle is drawn again.
    if (!maskSprite_) {
        maskSprite_ = add<platform::Shape>();
        setMask(maskSprite_);
    }
    maskSprite_->graphics().clear();
    maskSprite_->graphics().fillRect(filledPart(bitmapSprite()->bounds()), platform::Color{});
}

platform::Rect CustomBar::filledPart(const platform::Rect& full) const {
    if (!std::isfinite(percent_)) {
        return {};
    }
    if (orientation_ == "horizontal") {
        return {full.x, full.y, full.width * percent_, full.height};
    }
    if (orientation_ == "vertical") {
        // Fills from the bottom up: with y 10, height 100 and a fraction of 0.25, the part starts
        // at 85 and is 25 high.
        return {full.x, full.bottom() - full.height * percent_, full.width, full.height * percent_};
    }
    return {};
}

} // namespace game
