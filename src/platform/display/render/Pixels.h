#pragma once

#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cstdint>

// Arithmetic on premultiplied pixels, two channels at a time.

namespace platform {

/// Like `std::clamp`, but what is no number counts as `low`.
inline double heldWithin(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

/// A fraction as 0 to 255.
inline std::uint32_t toByte(double fraction) {
    return static_cast<std::uint32_t>(heldWithin(fraction, 0, 1) * 255 + 0.5);
}

inline std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

/// Every channel times `factor` / 255, rounded.
inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
    const std::uint32_t even = (pixel & 0x00FF00FF) * factor + 0x00800080;
    const std::uint32_t odd = (pixel >> 8 & 0x00FF00FF) * factor + 0x00800080;
    return ((even + (even >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF) |
           ((odd + (odd >> 8 & 0x00FF00FF)) & 0xFF00FF00);
}

inline std::uint32_t premultiplied(std::uint32_t rgb, std::uint32_t alpha) {
    return scaled(rgb | 0xFF000000, alpha);
}

/// 0xAARRGGBB with the colours at their full strength.
inline std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const auto channel = [=](int shift) {
        return std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// `weight` runs from 0 (all of `from`) to 256.
inline std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    const std::uint32_t even = (from & 0x00FF00FF) * (256 - weight) + (to & 0x00FF00FF) * weight;
    const std::uint32_t odd = (from >> 8 & 0x00FF00FF) * (256 - weight) + (to >> 8 & 0x00FF00FF) * weight;
    return (even >> 8 & 0x00FF00FF) | (odd & 0xFF00FF00);
}

/// Reads a bitmap between its pixels. Whole coordinates are the pixels' centres, and the edges go on for
/// ever.
class Sampler {
public:
    explicit Sampler(const Bitmap& bitmap)
        : pixels_(bitmap.row(0)), width_(bitmap.pixelWidth()), height_(bitmap.pixelHeight()) {}

    std::uint32_t at(float x, float y) const {
        const auto fineX =
            static_cast<int>(std::min(std::max(0.0F, x), static_cast<float>(width_ - 1)) * 256);
        const auto fineY =
            static_cast<int>(std::min(std::max(0.0F, y), static_cast<float>(height_ - 1)) * 256);
        const std::uint32_t* upper = pixels_ + (fineY >> 8) * width_ + (fineX >> 8);
        const std::uint32_t* lower = upper + ((fineY >> 8) + 1 < height_ ? width_ : 0);
        const int next = (fineX >> 8) + 1 < width_ ? 1 : 0;
        return mixed(mixed(upper[0], upper[next], fineX & 0xFF), mixed(lower[0], lower[next], fineX & 0xFF),
                     fineY & 0xFF);
    }

private:
    const std::uint32_t* pixels_;
    int width_;
    int height_;
};

} // namespace platform
