#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

/// A blurred, coloured copy of a node's outline, behind it or inside it. Lengths are in the node's units.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45; ///< Degrees, clockwise from the right.
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;   ///< Multiplies the blurred outline: the higher, the harder its edge.
    int quality = 1;       ///< How many times the blur is applied, 1 to 3.
    bool inner = false;    ///< The shadow falls inside the outline.
    bool knockout = false; ///< Only the shadow shows, and the node's own pixels are left out.

    bool operator==(const DropShadowFilter&) const = default;
};

/// A shadow that is not displaced.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

/// Mixes the channels. The rows make red, green, blue and alpha; each holds the factors of those four and an
/// offset (0 to 255).
struct ColorMatrixFilter {
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Grey at 0, unchanged at 1.
    static ColorMatrixFilter saturation(double amount);

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<DropShadowFilter, GlowFilter, ColorMatrixFilter>;
/// Applied in order, each to the result of the one before.
using Filters = std::vector<Filter>;

} // namespace platform
