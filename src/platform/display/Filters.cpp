/*
 * Builds a saturation matrix by mixing luminance weights with the identity. Each colour row's
 * factors sum to 1, so greys keep their value.
 */
#include "platform/display/Filters.h"

namespace platform {

ColorMatrixFilter ColorMatrixFilter::saturation(double amount) {
    constexpr std::array LUMINANCE = {0.212671, 0.715160, 0.072169};
    ColorMatrixFilter filter;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            filter.matrix[row * 5 + column] = (1 - amount) * LUMINANCE[column] + (row == column ? amount : 0);
        }
    }
    return filter;
}

} // namespace platform
