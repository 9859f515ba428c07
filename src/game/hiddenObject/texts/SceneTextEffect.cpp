/*
 * Draws a wording into a bitmap, shows it as a filled rectangle and animates that, so a wording
 * that comes again needs no new text drawing. `run` resets the display state and starts a tween
 * for each chosen effect. `numTweens_` counts those still going, and the last to end calls
 * `finish`, which emits `onComplete` and detaches the text.
 */
#include "game/hiddenObject/texts/SceneTextEffect.h"

#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr platform::Size FIELD_SIZE{700, 100};
constexpr double PICTURE_PADDING = 5;
/// The picture lasts for the run, so it must stay sharp in a window that is enlarged later.
constexpr double PICTURE_DENSITY = 2;

} // namespace

SceneTextEffect::SceneTextEffect(Services& services, Cache& cache, std::string text, int effects,
                                 const platform::Rect& box, platform::Filters filters,
                                 std::optional<platform::TextFormat> format)
    : text(std::move(text)),
      textx(box.x),
      texty(box.y),
      textwidth(box.width),
      textheight(box.height),
      effects(effects),
      startFormat(std::move(format).value_or(
          platform::TextFormat{.font = services.state.get("font1").toText(), .size = 20})),
      services_(services),
      cache_(cache) {
    // The picture is cut from the field's left edge to the width of the text, so centred or
    // right-aligned words would fall outside it.
    startFormat.align = platform::TextAlign::Left;
    setPosition(box.x, box.y);
    setFilters(std::move(filters));
    setMouseEnabled(false);
    setMouseChildren(false);
}

void SceneTextEffect::run() {
    if (text.empty()) {
        return;
    }
    // A reference to the map's own entry, so the assignment below fills the cache.
    auto& picture = cache_[text];
    if (!picture) {
        picture = drawWording();
    }
    graphics().clear();
    graphics().fillRect(picture->rect(), platform::PictureFill{picture, {}, platform::Tiling::Once});
    setName(text);

    // Dropped together with the count, since an ending left over from an earlier run would lower
    // the new count and finish this run too soon.
    animations_.clear();
    numTweens_ = 0;
    setVisible(true);
    setPosition(textx, texty);
    setAlpha(1);
    setScale(1);

    using Property = platform::Tweens::Property;
    // With the default duration of 3000 the fade starts at 1000 and ends at 2500, while the other
    // effects last until 3000.
    animate(FADE, Property::Alpha, 0, {.duration = duration / 2, .delay = duration / 3});
    if (services_.state.simpleTextOverlays.isFalse()) {
        animate(ZOOMIN, Property::Scale, 2, {duration});
        animate(ZOOMOUT, Property::Scale, 0.5, {duration});
        animate(FLOAT, Property::Y, texty - 20, {duration});
        animate(SLIDERIGHT, Property::X, textx + 100, {duration});
    }
}

void SceneTextEffect::dispose() {
    if (visible()) {
        detach();
    }
}

std::shared_ptr<platform::Bitmap> SceneTextEffect::drawWording() const {
    const auto field = std::make_shared<platform::TextField>(services_.runtime.fonts(), startFormat);
    field->setSize(FIELD_SIZE.width, FIELD_SIZE.height);
    field->setText(text);
    // A text 120.4 wide gets a picture 125 wide; one of 1000 is cut to the field's 700 and gets
    // 705.
    auto picture = platform::Bitmap::create(
        std::floor(std::min(field->textWidth(), FIELD_SIZE.width) + PICTURE_PADDING),
        std::floor(std::min(field->textHeight(), FIELD_SIZE.height) + PICTURE_PADDING), platform::TRANSPARENT,
        PICTURE_DENSITY);
    picture->draw(*field);
    return picture;
}

void SceneTextEffect::animate(int effect, platform::Tweens::Property property, double value,
                              platform::Timing timing) {
    // FADE + FLOAT is 0x101: it holds all of FLOAT's bits, so that tween starts, but none of
    // ZOOMIN's.
    if ((effects & effect) != effect) {
        return;
    }
    ++numTweens_;
    // With FADE and FLOAT the count is 2. The end of the fade leaves 1, and the end of the float
    // reaches 0 and finishes the run.
    animations_ += services_.runtime.tweens().to(*this, property, value, timing, [this] {
        if (--numTweens_ == 0) {
            finish();
        }
    });
}

void SceneTextEffect::finish() {
    // Leaving the parent, or a listener, may drop the last outside reference while this method is
    // still running.
    const auto alive = shared_from_this();
    setVisible(false);
    onComplete.emit();
    detach();
}

void SceneTextEffect::detach() {
    setVisible(false);
    graphics().clear();
    removeFromParent();
}

} // namespace game
