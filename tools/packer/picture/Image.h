#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace packer {

/// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Box grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box within(const Box& other) const;
    bool operator==(const Box&) const = default;
};

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture that Cairo can draw into: premultiplied ARGB, transparent at first.
class Image {
public:
    Image(int width, int height);
    static Image fromPng(const std::string& bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    Box box() const { return {0, 0, width_, height_}; }
    std::uint32_t* row(int y) { return pixels_ + std::ptrdiff_t(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_ + std::ptrdiff_t(y) * width_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() { return {cairo_create(surface()), cairo_destroy}; }

    /// The smallest box around the pixels whose opacity, of 255, is above `threshold`.
    Box inkBox(unsigned threshold = 0) const;
    Image cropped(const Box& box) const;
    /// Scaled to cover the given size, and cut evenly where the proportions differ.
    Image covering(int width, int height) const;

    std::string png() const;
    /// What is transparent turns black.
    std::string jpeg(int quality) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    int width_;
    int height_;
    std::uint32_t* pixels_ = nullptr;
};

} // namespace packer
