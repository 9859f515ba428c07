#pragma once

#include <cstdint>

namespace platform {

/// A colour with its opacity: `Color{0xFF3600}`, `Color{0x000000, 0.5}`.
struct Color {
    std::uint32_t rgb = 0; ///< 0xRRGGBB; higher bits are ignored.
    double alpha = 1;

    int red() const { return static_cast<int>(rgb >> 16 & 0xFF); }
    int green() const { return static_cast<int>(rgb >> 8 & 0xFF); }
    int blue() const { return static_cast<int>(rgb & 0xFF); }

    bool operator==(const Color&) const = default;
};

inline constexpr Color TRANSPARENT{0x000000, 0};

/// Changes each colour channel (0 to 255) to channel * multiplier + offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Replaces every colour by `rgb`, wholly at `amount` 1 and not at all at 0.
    static ColorTransform tint(std::uint32_t rgb, double amount = 1);
    /// The transform at `fraction` of the way from `from` to `to`.
    static ColorTransform between(const ColorTransform& from, const ColorTransform& to, double fraction);

    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
