/*
 * Puts the play's popup texts on a layer of their own. Each public method picks wording, colour
 * and scale, and `show` makes the effect, adds it and runs it. The layer keeps no list, as an
 * effect removes itself when it ends.
 */
#include "game/hiddenObject/texts/TextLayer.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/hiddenObject/level/LevelOptions.h"

namespace game {

using platform::Point;

TextLayer::TextLayer(Services& services, std::shared_ptr<PopupTexts> popupTexts)
    : services_(services), popupTexts_(std::move(popupTexts)) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TextLayer::showScoreText(std::string text, Point place, double scale) {
    show(std::move(text), place, popupTexts_->positiveTextColor, scale);
}

void TextLayer::showMissedText(std::string text, Point place) {
    show(std::move(text), place, popupTexts_->negativeTextColor, 1);
}

void TextLayer::showEndText(const LevelOptions& options) {
    const GameState& state = services_.state;
    // Any one of these is enough, so a timed level in casual mode also ends with "Good Job!".
    const bool relaxed = state.casualMode.isTrue() || !options.useTimer ||
                         options.mode == PlayMode::FindAll || options.mode == PlayMode::GroupFind;
    // Without a size and at a font scale of 1, the place is (225, 407.5), which `show` turns into
    // the corner (200, 382.5).
    const platform::Size area = options.size.value_or(platform::Size{600, 815});
    showScoreText(relaxed ? "Good Job!" : "Time's Up!",
                  {area.width / 2 - 75 * state.fontScale, area.height / 2}, 2);
}

void TextLayer::show(std::string text, Point place, std::uint32_t color, double scale) {
    const double shift = 25 * services_.state.fontScale;
    const auto effect = popupTexts_->make(std::move(text), SceneTextEffect::FADE + SceneTextEffect::FLOAT,
                                          {place.x - shift, place.y - shift}, color, scale);
    addChild(effect);
    effect->run();
}

} // namespace game
