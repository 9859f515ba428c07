/*
 * Moves a node's opacity by tweens for the pulse and the late fade-in, and by direct setting for
 * the pointer's distance. The pulse is two methods that start each other whenever a tween ends,
 * until `stop` cancels it.
 */
#include "game/menu/items/ItemFades.h"

#include "platform/display/Node.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr auto ALPHA = platform::Tweens::Property::Alpha;
constexpr platform::Timing HALF_PULSE{.duration = 500};
constexpr double PULSE_LOW = 0.2;
constexpr double FADE_IN_TIME = 1000;

} // namespace

void ItemFades::start(common::XmlElement item) {
    for (const common::XmlElement interaction : item.children("interaction")) {
        // One matching interaction is enough to switch this on, while the last distance given
        // wins.
        interactionAlphaMouse_ |= common::attributeIs(interaction, "type", "alphaMouse");
        interactionAlphaMouseDistance_ =
            common::numberAttribute(interaction, "distance", interactionAlphaMouseDistance_);
    }
    if (common::attributeIs(item, "animation", "pulse")) {
        fadeOutLoop();
    }
    if (common::hasAttribute(item, "fadeInAfter")) {
        // Seconds become milliseconds, 1.5 giving 1500; `fmax` turns a negative number or NaN into
        // 0.
        const double delay = std::fmax(common::numberAttribute(item, "fadeInAfter"), 0) * 1000;
        node_.setAlpha(0);
        fadeIn_ = tweens_.to(node_, ALPHA, 1,
                             {.duration = FADE_IN_TIME, .delay = delay, .easing = platform::ease::cubicOut});
    }
}

void ItemFades::followPointer() {
    if (!interactionAlphaMouse_) {
        return;
    }
    const platform::Rect bounds = node_.localBounds();
    const platform::Point pointer = node_.pointerPosition();
    const double distance = std::hypot(pointer.x - bounds.width / 2, pointer.y - bounds.height / 2);
    const double reach = interactionAlphaMouseDistance_;
    // Opaque up to a third of the reach and gone from five sixths on: with 100, a distance of 60
    // gives about 0.47. A reach of 0 never gets to the division.
    node_.setAlpha(distance < reach ? std::clamp(1 - (distance - reach / 3) / (reach / 2), 0.0, 1.0) : 0);
}

void ItemFades::stop() {
    pulse_.cancel();
    fadeIn_.cancel();
}

void ItemFades::fadeOutLoop() {
    pulse_ = tweens_.to(node_, ALPHA, PULSE_LOW, HALF_PULSE, [this] { fadeInLoop(); });
}

void ItemFades::fadeInLoop() {
    pulse_ = tweens_.to(node_, ALPHA, 1, HALF_PULSE, [this] { fadeOutLoop(); });
}

} // namespace game
