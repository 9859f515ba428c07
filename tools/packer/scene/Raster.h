#pragma once

// Pictures of real numbers, in which a scene is lit and put together without rounding at each step.

#include "packer/picture/Image.h"
#include "packer/source/Colour.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace packer {

/// `colour` is premultiplied by `alpha`.
struct Pixel {
    Colour colour;
    float alpha = 0;

    Pixel operator+(Pixel other) const { return {colour + other.colour, alpha + other.alpha}; }
    Pixel operator*(float factor) const { return {colour * factor, alpha * factor}; }
    Pixel over(Pixel below) const { return *this + below * (1 - alpha); }
};

/// Values for the pixels of one box of the scene, addressed by their place in the scene.
template <typename Value>
class Raster {
public:
    Raster() = default;
    explicit Raster(const Box& box, Value fill = {})
        : box_(box), values_(std::size_t(box.width()) * std::size_t(box.height()), fill) {}

    const Box& box() const { return box_; }
    Value& operator()(int x, int y) { return values_[index(x, y)]; }
    const Value& operator()(int x, int y) const { return values_[index(x, y)]; }
    /// Zero outside the box.
    Value at(int x, int y) const { return box_.contains(x, y) ? (*this)(x, y) : Value{}; }
    /// Blends the four pixels around the point. The box's edges go on for ever.
    Value between(float x, float y) const {
        x = std::clamp(x, float(box_.left), float(box_.right - 1));
        y = std::clamp(y, float(box_.top), float(box_.bottom - 1));
        const int left = box_.left + int(x - float(box_.left));
        const int top = box_.top + int(y - float(box_.top));
        const int right = std::min(left + 1, box_.right - 1);
        const int bottom = std::min(top + 1, box_.bottom - 1);
        const float across = x - float(left);
        const float down = y - float(top);
        return ((*this)(left, top) * (1 - across) + (*this)(right, top) * across) * (1 - down) +
               ((*this)(left, bottom) * (1 - across) + (*this)(right, bottom) * across) * down;
    }

    void move(int right, int down) {
        box_ = {box_.left + right, box_.top + down, box_.right + right, box_.bottom + down};
    }

private:
    std::size_t index(int x, int y) const {
        return std::size_t(y - box_.top) * box_.width() + (x - box_.left);
    }

    Box box_;
    std::vector<Value> values_;
};

using Layer = Raster<Pixel>;
using Mask = Raster<float>;

template <typename Visit>
void forEachPixel(const Box box, Visit visit) {
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            visit(x, y);
        }
    }
}

inline Pixel toPixel(std::uint32_t argb) {
    const auto channel = [argb](int shift) { return float((argb >> shift) & 0xff) * (1.0F / 255); };
    return {{channel(16), channel(8), channel(0)}, channel(24)};
}

Layer toLayer(const Image& image, const Box& box);
/// The `box` of the layer as a picture of its own.
Image toImage(const Layer& layer, const Box& box);

/// The layer's opacity over `box`, which may be larger than the layer.
Mask alphaOf(const Layer& layer, const Box& box);
/// Close to a Gaussian blur that reaches twice `radius` pixels. The mask's edges go on for ever.
Mask blurred(Mask mask, float radius);
double sum(const Mask& mask);
/// The smallest box around all that is more opaque than `threshold`.
Box inkBox(const Layer& layer, float threshold);

/// Paints `top` over `below`, within the box of `below`.
void paintOver(Layer& below, const Layer& top);
/// Paints `top` only where `below` has paint, which so keeps its outline.
void paintAtop(Layer& below, const Layer& top);

} // namespace packer
