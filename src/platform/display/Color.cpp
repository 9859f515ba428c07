/*
 * Builds colour transforms, either as a tint or by interpolating each multiplier and offset of two
 * others on its own.
 */
#include "platform/display/Color.h"

#include <cmath>

namespace platform {

ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
    const Color color{rgb};
    // Tinting with a red of 200 at 0.25 gives multiplier 0.75 and offset 50, so 100 becomes 125.
    const double kept = 1 - amount;
    return {kept, kept, kept, color.red() * amount, color.green() * amount, color.blue() * amount};
}

ColorTransform ColorTransform::between(const ColorTransform& from, const ColorTransform& to,
                                       double fraction) {
    return {std::lerp(from.redMultiplier, to.redMultiplier, fraction),
            std::lerp(from.greenMultiplier, to.greenMultiplier, fraction),
            std::lerp(from.blueMultiplier, to.blueMultiplier, fraction),
            std::lerp(from.redOffset, to.redOffset, fraction),
            std::lerp(from.greenOffset, to.greenOffset, fraction),
            std::lerp(from.blueOffset, to.blueOffset, fraction)};
}

} // namespace platform
