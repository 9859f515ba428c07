#pragma once

#include <string>
#include <string_view>

namespace packer {

/// Red, green and blue, 1 being full. A light's colour may be brighter than that.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;

    /// Reads "#rgb" or "#rrggbb"; anything else is an error.
    static Colour parse(std::string_view text);
    static Colour grey(float level) { return {level, level, level}; }

    std::string text() const;
    float luminance() const { return 0.3F * red + 0.59F * green + 0.11F * blue; }

    Colour operator+(Colour other) const { return {red + other.red, green + other.green, blue + other.blue}; }
    Colour operator*(Colour other) const { return {red * other.red, green * other.green, blue * other.blue}; }
    Colour operator*(float factor) const { return {red * factor, green * factor, blue * factor}; }
};

inline Colour mix(Colour from, Colour to, float share) {
    return from * (1 - share) + to * share;
}

/// Lighter for an amount up to 1, darker down to -1. As in paint, lights go warm and darks go cool.
Colour shade(Colour colour, float amount);

} // namespace packer
