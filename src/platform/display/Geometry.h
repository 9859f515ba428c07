#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    /// True too when a side is not a number.
    bool empty() const { return !(width > 0 && height > 0); }
    /// The left and top edges belong to the rectangle, the right and bottom edges do not.
    bool contains(Point point) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The smallest one that holds `rect`. Like `nearest`, it is safe for any numbers.
    static PixelRect enclosing(const Rect& rect);
    /// The one whose edges are nearest to those of `rect`.
    static PixelRect nearest(const Rect& rect);

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
    PixelRect united(const PixelRect& other) const;
    PixelRect intersected(const PixelRect& other) const;
    Rect toRect() const;

    bool operator==(const PixelRect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);

    /// This transform first, and `next` after it.
    Matrix then(const Matrix& next) const;
    /// None when the transform flattens the plane or holds something that is no number.
    std::optional<Matrix> inverted() const;
    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// Whether it neither turns nor shears.
    bool axisAligned() const { return b == 0 && c == 0; }
    /// The box around the mapped rectangle.
    Rect mapBounds(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

/// Where the eye stands that sees nodes turned in depth.
struct Perspective {
    double fieldOfView = 55; ///< Degrees, across the stage's width.
    Point center;            ///< The vanishing point, in the units of the container that has the perspective.

    bool operator==(const Perspective&) const = default;
};

} // namespace platform
