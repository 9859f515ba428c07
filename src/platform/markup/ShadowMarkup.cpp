/*
 * Builds a shadow in layers: the defaults, the filter's own attributes, then those of its rollover
 * child, with overrideShadow() laying each one over the last.
 */
#include "platform/markup/ShadowMarkup.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr DropShadowFilter DEFAULT_SHADOW{.distance = 0, .blurX = 5, .blurY = 5, .strength = 2, .quality = 3};

} // namespace

std::optional<DropShadowFilter> readShadow(common::XmlElement filter, Hover hover,
                                           const ColorSubstitution& substitute) {
    if (!common::attributeIs(filter, "type", "dropShadow")) {
        return std::nullopt;
    }
    DropShadowFilter shadow = DEFAULT_SHADOW;
    overrideShadow(shadow, filter, substitute);
    if (hover == Hover::On) {
        overrideShadow(shadow, filter.child("rollover"), substitute);
    }
    return shadow;
}

void overrideShadow(DropShadowFilter& shadow, common::XmlElement element,
                    const ColorSubstitution& substitute) {
    // Text that reads as NaN or infinity keeps the present value, so that neither reaches the
    // renderer or the cast of quality below.
    const auto number = [element](const char* name, double present) {
        const double value = common::numberAttribute(element, name, present);
        return std::isfinite(value) ? value : present;
    };
    // A flag that is present with other text than "true" is turned off, so a rollover can undo an
    // inner="true" of its filter.
    const auto flag = [element](const char* name, bool present) {
        return common::hasAttribute(element, name) ? common::attributeIs(element, name, "true") : present;
    };
    // Calling an empty std::function would throw, hence the test before substituting.
    if (const auto color = common::findAttribute(element, "color")) {
        shadow.color = common::toColor(substitute ? substitute(*color) : *color);
    }
    shadow.distance = number("distance", shadow.distance);
    shadow.angle = number("angle", shadow.angle);
    shadow.alpha = number("alpha", shadow.alpha);
    shadow.blurX = number("blurX", shadow.blurX);
    shadow.blurY = number("blurY", shadow.blurY);
    shadow.strength = number("strength", shadow.strength);
    // Clamped while still a double, because casting one beyond the range of int is undefined: 7
    // gives 3, and 2.9 is cut to 2.
    shadow.quality = static_cast<int>(std::clamp(number("quality", shadow.quality), 1.0, 3.0));
    shadow.inner = flag("inner", shadow.inner);
    shadow.knockout = flag("knockout", shadow.knockout);
}

} // namespace platform
