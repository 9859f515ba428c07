/*
 * Does the arithmetic for rectangles in real units, rectangles of whole pixels and affine
 * transforms. Both kinds of rectangle share the templates unite and intersect, and the two ways
 * from real to whole edges end in fromEdges. Everything here is a value: the methods leave their
 * object as it is and hand back a new one.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

/// Far beyond any bitmap, and small enough that sums of sides cannot overflow.
constexpr double PIXEL_LIMIT = 1 << 22;
/// What rounding errors may add to an edge that is meant to be whole.
constexpr double EDGE_TOLERANCE = 1e-6;

// The test for NaN comes first because clamp would let it through, and converting it to int is
// undefined. Infinities end at plus or minus 4194304.
int toPixel(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -PIXEL_LIMIT, PIXEL_LIMIT));
}

PixelRect fromEdges(double left, double top, double right, double bottom) {
    // The size is the difference of the converted edges, not a converted size, so the right edge
    // lands exactly where rounding put it.
    return {toPixel(left), toPixel(top), toPixel(right) - toPixel(left), toPixel(bottom) - toPixel(top)};
}

template <typename Box>
Box unite(const Box& first, const Box& second) {
    if (first.empty() || second.empty()) {
        // When both are empty, the first comes back as it stands, position included.
        return second.empty() ? first : second;
    }
    const auto left = std::min(first.x, second.x);
    const auto top = std::min(first.y, second.y);
    return {left, top, std::max(first.right(), second.right()) - left,
            std::max(first.bottom(), second.bottom()) - top};
}

template <typename Box>
Box intersect(const Box& first, const Box& second) {
    const auto left = std::max(first.x, second.x);
    const auto top = std::max(first.y, second.y);
    const Box result{left, top, std::min(first.right(), second.right()) - left,
                     std::min(first.bottom(), second.bottom()) - top};
    // Boxes that only touch give a side of 0 and separate ones a negative side; both become the
    // default box, so no stray position gets out.
    return first.empty() || second.empty() || result.empty() ? Box{} : result;
}

} // namespace

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    return unite(*this, other);
}

Rect Rect::intersected(const Rect& other) const {
    return intersect(*this, other);
}

PixelRect PixelRect::enclosing(const Rect& rect) {
    if (rect.empty()) {
        return {};
    }
    // The tolerance pulls the edges inwards before they are rounded outwards: a right edge of
    // 10.0000000001 gives 10, not 11.
    return fromEdges(std::floor(rect.x + EDGE_TOLERANCE), std::floor(rect.y + EDGE_TOLERANCE),
                     std::ceil(rect.right() - EDGE_TOLERANCE), std::ceil(rect.bottom() - EDGE_TOLERANCE));
}

PixelRect PixelRect::nearest(const Rect& rect) {
    if (rect.empty()) {
        return {};
    }
    // Halves go up on both sides of zero (2.5 to 3, -2.5 to -2), so a move by whole pixels does
    // not change the size. A side from 0.6 to 1.4 has both edges at 1 and comes out empty.
    return fromEdges(std::floor(rect.x + 0.5), std::floor(rect.y + 0.5), std::floor(rect.right() + 0.5),
                     std::floor(rect.bottom() + 0.5));
}

PixelRect PixelRect::united(const PixelRect& other) const {
    return unite(*this, other);
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return intersect(*this, other);
}

Rect PixelRect::toRect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
}

Matrix Matrix::rotation(double degrees) {
    const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
    // Quarter turns are exact, so that they keep edges on whole pixels.
    const bool quarterTurn = std::fmod(degrees, 90) == 0;
    // For 90 degrees the cosine comes out near 6e-17 instead of 0; rounding gives exactly {0, 1,
    // -1, 0}.
    const double cosine = quarterTurn ? std::round(std::cos(radians)) : std::cos(radians);
    const double sine = quarterTurn ? std::round(std::sin(radians)) : std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // The offset of this transform is itself a point that next moves. Order matters: scaling by 2
    // and then moving by 10 takes x = 1 to 12, the other way round to 22.
    const Point origin = next.map({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // One test refuses zero, infinity, NaN and values so small that dividing by them could
    // overflow. The offset needs its own test, since it has no part in the determinant.
    if (!std::isnormal(determinant) || !std::isfinite(tx + ty)) {
        return std::nullopt;
    }
    // The offset is the inverse of the linear part applied to (-tx, -ty): scale 2 with offset 10
    // turns into scale 0.5 with offset -5.
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

// Follows one corner and the two side vectors instead of four corners; negative components shift
// the origin. A 4 by 2 box at (0, 0), turned by 90 degrees, gives x = -2, y = 0, width 2, height
// 4. Negative sides come out positive.
Rect Matrix::mapBounds(const Rect& rect) const {
    const Point origin = map({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace platform
