/*
 * Shows one placed picture and plays its effects as tweens on opacity, tint, glow and saturation.
 * Each kind of effect has its own animation member, through which a later effect can cancel an
 * earlier one that would write the same property. Being found ends in one of two ways: in colour
 * mode the item regains its colours and stays, otherwise it turns white and vanishes.
 */
#include "game/hiddenObject/scene/HiddenObjectItem.h"

#include "game/core/AssetLibrary.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"
#include "platform/display/Picture.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::ColorTransform;
using platform::Timing;
using Property = platform::Tweens::Property;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t BLACK = 0x000000;

constexpr double FLICKER_CHANCE = 0.02;
constexpr double FLICKER_ALPHA = 0.75;
// The way down and the way up start together; the delay of the second equals the duration of the
// first, so they play in turn.
constexpr Timing FLICKER_DOWN{.duration = 600, .easing = platform::ease::bounceInOut};
constexpr Timing FLICKER_UP{.duration = 600, .delay = 600, .easing = platform::ease::bounceInOut};
constexpr Timing GLARE{.duration = 500};
// The glare is done after 500 ms, so the item stands white for 250 ms before it fades, and is gone
// at 1250 ms.
constexpr Timing VANISH{.duration = 500, .delay = 750};
constexpr Timing BLINK{.duration = 1000, .delay = 1000, .repeat = Timing::Repeat::FromStart};
constexpr Timing RECOLOR{.duration = 1000};

} // namespace

HiddenObjectItem::HiddenObjectItem(Services& services, common::XmlElement element)
    : services_(services),
      tweens_(services.runtime.tweens()),
      myData_(element),
      myType_(common::attribute(element, "type")),
      groupName_(common::attribute(element, "group")),
      myBitmap_(add<platform::Picture>(services.assets.getBitmap(common::attribute(element, "source")))) {
    setName(common::attribute(element, "name"));
    setPosition(common::numberAttribute(element, "x"), common::numberAttribute(element, "y"));
    if (services.state.colorMode.isTrue()) {
        isColored_ = false;
        setSaturation(0);
    }
}

// On each axis, at most one of the outer terms is positive, and inside the box the 0 wins. With x
// 100 and width 50, a point at 160 is 10 away across; 3 across and 4 down make 5.
double HiddenObjectItem::distanceTo(platform::Point point) const {
    const double across = std::max({x() - point.x, 0.0, point.x - x() - myBitmap_->width()});
    const double down = std::max({y() - point.y, 0.0, point.y - y() - myBitmap_->height()});
    return std::hypot(across, down);
}

void HiddenObjectItem::fadeIn(Timing timing) {
    // Read before the item is made transparent, so an opacity must be set before this call to be
    // the one that the fade ends at.
    const double opacity = alpha();
    setAlpha(0);
    fade_ = tweens_.to(*this, Property::Alpha, opacity, timing);
}

void HiddenObjectItem::animate() {
    // The way up ends last, so checking it alone keeps flickers from overlapping. At a chance of
    // 0.02 and ten ticks a second, a resting ghost waits about five seconds on average.
    if (myType_ == "ghost" && !flickerUp_.active() && services_.runtime.random().next() < FLICKER_CHANCE) {
        flickerDown_ = tweens_.to(*this, Property::Alpha, FLICKER_ALPHA, FLICKER_DOWN);
        flickerUp_ = tweens_.to(*this, Property::Alpha, 1, FLICKER_UP);
    }
}

void HiddenObjectItem::found() {
    active_ = false;
    wasFound_ = true;
    if (services_.state.colorMode.isTrue()) {
        // Only its colours come back: a hint on it goes on blinking.
        colorItem();
    } else {
        // The white takes over from the tint of a hint, and so ends its blinking.
        blink_.cancel();
        glare();
        fade_ = tweens_.to(*this, Property::Alpha, 0, VANISH, [this] { setVisible(false); });
    }
}

void HiddenObjectItem::showHint() {
    // A fade that is still running would go on writing the opacity and undo the next line.
    fade_.cancel();
    setAlpha(1);
    glare();
    // The delay of 1000 ms lets the glare finish first, as both write the colour transform. The
    // blink then begins at white, where the glare ended.
    blink_ = tweens_.run(0, 1, BLINK, [this](double darkness) {
        setColorTransform(
            ColorTransform::between(ColorTransform::tint(WHITE), ColorTransform::tint(BLACK), darkness));
    });
}

void HiddenObjectItem::colorItem() {
    // Makes a second call harmless: the colours would otherwise drop back to grey and return
    // again.
    if (!isColored_) {
        isColored_ = true;
        recolor_ = tweens_.run(0, 1, RECOLOR, [this](double amount) { setSaturation(amount); });
    }
}

void HiddenObjectItem::glare() {
    // Tint and glow are captured as they are now, so an item caught in mid-blink turns white
    // without a jump, and one that already glows keeps its full glow.
    glare_ = tweens_.run(0, 1, GLARE, [this, tint = colorTransform(), glow = glow_](double way) {
        setColorTransform(ColorTransform::between(tint, ColorTransform::tint(WHITE), way));
        setGlow(std::lerp(glow, 1.0, way));
    });
}

void HiddenObjectItem::setGlow(double amount) {
    glow_ = amount;
    const platform::GlowFilter glow{.color = WHITE, .alpha = amount, .blurX = 5, .blurY = 5};
    setFilters(amount > 0 ? platform::Filters{glow} : platform::Filters{});
}

void HiddenObjectItem::setSaturation(double amount) {
    // Set on the picture, while the glow is set on the node around it, so neither filter list
    // replaces the other.
    myBitmap_->setFilters(amount < 1 ? platform::Filters{platform::ColorMatrixFilter::saturation(amount)}
                                     : platform::Filters{});
}

} // namespace game
