#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Bitmap;

/// The opacity of each pixel of a bitmap: what a shadow is made of. Beyond its edges lies nothing.
class AlphaPlane {
public:
    /// That of `source`, moved by whole pixels.
    AlphaPlane(const Bitmap& source, int shiftX, int shiftY);

    /// Averages over a box of that size in pixels. The size need not be whole, so a blur can grow smoothly.
    void blur(double boxWidth, double boxHeight);

    const std::uint8_t* data() const { return values_.data(); }

private:
    void blurRows(double boxWidth);
    void blurColumns(double boxHeight);

    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

} // namespace platform
