#pragma once

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"
#include "platform/loop/Signal.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class Node;

enum class Transparency { Transparent, Opaque };

/// A picture in memory, shared by the nodes that show it.
///
/// It has `density()` pixels to a unit, so that it can stay sharp on a dense window. All sizes and places are
/// in units, unless their name says pixels.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;
    static constexpr long long MAX_PIXELS = 1LL << 26;

    /// Throws for a size that is negative, no number or beyond the limits. A side may be 0.
    static std::shared_ptr<Bitmap> create(double width, double height, Color fill = TRANSPARENT,
                                          double density = 1);

    /// For code that goes on to write every pixel: they start undefined. Throws like `create`.
    Bitmap(long long pixelWidth, long long pixelHeight, Transparency transparency, double density = 1);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    std::shared_ptr<Bitmap> clone() const;

    double width() const { return size_.width; }
    double height() const { return size_.height; }
    Rect rect() const { return {0, 0, size_.width, size_.height}; }
    double density() const { return density_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    PixelRect pixelRect() const { return {0, 0, pixelWidth_, pixelHeight_}; }
    /// True when every pixel is known to be opaque, which makes drawing it cheaper.
    bool opaque() const { return transparency_ == Transparency::Opaque; }

    /// The colour at a point; transparent outside.
    Color colorAt(double x, double y) const;
    /// The smallest rectangle that holds every pixel that is not wholly transparent; empty if there is none.
    Rect opaqueBounds() const;

    /// These replace pixels.
    void fill(Color color);
    void fillRect(const Rect& area, Color color);
    void copyPixels(const Bitmap& source, const Rect& area, Point destination);

    /// These blend over what is there; `matrix` leads from the source's units to this bitmap's.
    void draw(const Bitmap& source, const Matrix& matrix = {}, double alpha = 1);
    /// Draws `source` with its filters, tint and children, but without its own place, opacity and visibility.
    void draw(const Node& source, const Matrix& matrix = {});
    void multiplyAlpha(double factor);

    /// Row after row of 0xAARRGGBB, the colours multiplied by the alpha. Call `invalidate` after writing.
    std::span<std::uint32_t> pixels() { return {pixels_.get(), pixelCount()}; }
    std::span<const std::uint32_t> pixels() const { return {pixels_.get(), pixelCount()}; }
    std::uint32_t* row(int y) { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * pixelWidth_; }
    const std::uint32_t* row(int y) const {
        return pixels_.get() + static_cast<std::ptrdiff_t>(y) * pixelWidth_;
    }
    void invalidate();

    /// The same picture with half as many pixels each way, made when first asked for.
    const Bitmap& halved() const;

    Signal<> changed;

private:
    std::size_t pixelCount() const { return static_cast<std::size_t>(pixelRect().area()); }
    Matrix unitsToPixels() const { return Matrix::scaling(density_, density_); }

    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    Size size_;
    double density_;
    Transparency transparency_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    mutable std::unique_ptr<Bitmap> halved_;
};

} // namespace platform
