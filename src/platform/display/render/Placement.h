#pragma once

#include "platform/display/Geometry.h"

#include <array>

namespace platform {

class Node;

/// A projective transform of the plane. Its rows give x, y and their common divisor from (x, y, 1).
using Homography = std::array<std::array<double, 3>, 3>;

/// Leads from a node's units to those of a target. It is flat until it passes a node that is turned or moved
/// in depth, and is seen in perspective from there on.
class Placement {
public:
    explicit Placement(const Matrix& matrix = {}) : matrix_(matrix) {}

    /// From `node` to the stage.
    static Placement global(const Node& node);
    /// From `node` to `space`.
    static Placement between(const Node& node, const Node& space);

    /// That of a child of the node that this one places.
    Placement of(const Node& child) const;
    /// That of the mask of `node`, which this one places.
    Placement ofMask(const Node& node) const;
    /// `first`, and then this one.
    Placement after(const Matrix& first) const;

    bool flat() const { return !projection_; }
    /// The whole transform if it is flat, and otherwise what it would be without depth.
    const Matrix& matrix() const { return matrix_; }
    /// How many of the target's units one unit spans, along each of its own axes.
    Point scale() const;

    Point map(Point point) const;
    /// None where the plane is seen edge on, or lies behind the eye.
    std::optional<Point> unmap(Point point) const;
    Rect mapBounds(const Rect& rect) const;
    /// The way back for a placement that is not flat. Its divisor is positive in front of the eye.
    std::optional<Homography> inverseProjection() const;

private:
    /// Rows for x, y and the divisor, from (x, y, z, 1).
    using Projection = std::array<std::array<double, 4>, 3>;

    Projection projectionFor(const Node& child) const;

    Matrix matrix_;
    std::optional<Projection> projection_;
};

} // namespace platform
