/*
 * Works out where a node's points land on the target, both flat and in perspective, and the way
 * back. A placement carries a flat matrix throughout and gains a projection at the first node that
 * stands in depth, which its descendants then extend. `of` steps down the tree one child at a
 * time, while `global` and `between` chain those steps. Mapping uses the projection whenever there
 * is one, but `scale` stays with the flat matrix.
 */
#include "platform/display/render/Placement.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Pixels.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

/// The view that a node is seen in while it is on no stage.
constexpr Size DEFAULT_VIEW{600, 1024};
/// What comes closer to the eye than this part of the focal length is held there.
constexpr double NEAREST = 1e-3;

using Row = std::array<double, 4>;

/// The row that gives for a point what `row` gives after `matrix` has worked on two of its axes.
Row throughPlane(Row row, const Matrix& matrix, std::size_t first, std::size_t second) {
    // Both values are kept, as the first assignment would spoil the second. A row of (2, 0, 0, 5)
    // after a shift of 3 along the first axis ends in 5 + 2 * 3 = 11.
    const double u = row[first];
    const double v = row[second];
    row[first] = u * matrix.a + v * matrix.b;
    row[second] = u * matrix.c + v * matrix.d;
    row[3] += u * matrix.tx + v * matrix.ty;
    return row;
}

struct Eye {
    Point center;
    double focalLength;
};

/// The eye that sees `node`, in the units of its parent.
Eye eyeOf(const Node& node) {
    const Stage* stage = node.stage();
    const Size view = stage ? Size{1.0 * stage->stageWidth(), 1.0 * stage->stageHeight()} : DEFAULT_VIEW;
    Perspective perspective{.center = {view.width / 2, view.height / 2}};
    Matrix upwards;
    // The nearest ancestor with a perspective decides, and its centre is in its own units. The
    // loop stops before adding that ancestor's matrix, so the inverse below leads from there down
    // to the units of the parent.
    for (const Container* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->perspective()) {
            perspective = *ancestor->perspective();
            break;
        }
        upwards = upwards.then(ancestor->matrix());
    }
    // Dividing by 360 halves the angle as well as turning degrees into radians. The limits keep
    // the tangent finite and above zero. An angle of 90 in a view 600 wide gives a focal length of
    // 300.
    const double halfAngle = heldWithin(perspective.fieldOfView, 1, 179) * std::numbers::pi / 360;
    return {upwards.inverted().value_or(Matrix{}).map(perspective.center),
            view.width / 2 / std::tan(halfAngle)};
}

} // namespace

Placement Placement::global(const Node& node) {
    return (node.parent() ? global(*node.parent()) : Placement()).of(node);
}

Placement Placement::between(const Node& node, const Node& space) {
    if (&node == &space) {
        return Placement();
    }
    if (node.parent()) {
        return between(*node.parent(), space).of(node);
    }
    // `space` is not above the node, so the way leads over the root and back through the flat
    // matrix of `space`. A matrix that cannot be inverted counts as none.
    return Placement(global(space).matrix().inverted().value_or(Matrix{})).of(node);
}

Placement Placement::of(const Node& child) const {
    Placement result(child.matrix().then(matrix_));
    // Once a placement is in perspective it remains so, even for children that are flat
    // themselves.
    if (flat() && !child.inDepth()) {
        return result;
    }
    // The eye is chosen once, at the first node in depth. Its descendants share it.
    result.projection_ = projection_ ? *projection_ : projectionFor(child);
    for (Row& row : *result.projection_) {
        // Each step is put before the earlier ones, so a point is scaled first, then turned about
        // x, y and z, and moved last. Another order would tilt or shift the node differently.
        row[3] += row[0] * child.x_ + row[1] * child.y_ + row[2] * child.z_;
        row = throughPlane(row, Matrix::rotation(child.rotation_), 0, 1);
        // The axes are given as z, x. Swapping them would turn the node the other way.
        row = throughPlane(row, Matrix::rotation(child.rotationY_), 2, 0);
        row = throughPlane(row, Matrix::rotation(child.rotationX_), 1, 2);
        row = throughPlane(row, Matrix::scaling(child.scaleX_, child.scaleY_), 0, 1);
    }
    return result;
}

Placement::Projection Placement::projectionFor(const Node& child) const {
    const Eye eye = eyeOf(child);
    const Point center = matrix_.map(eye.center);
    // The columns stand for x, y, depth and the constant, and the last row is the divisor. With
    // focal length 500 and the centre at 300, a point at 100 with depth 500 lands on (100 + 300) /
    // 2 = 200, halfway to the centre. At depth 0 nothing moves.
    return {{{matrix_.a, matrix_.c, center.x / eye.focalLength, matrix_.tx},
             {matrix_.b, matrix_.d, center.y / eye.focalLength, matrix_.ty},
             {0, 0, 1 / eye.focalLength, 1}}};
}

Placement Placement::ofMask(const Node& node) const {
    const Node& mask = *node.mask();
    const bool sibling = mask.parent() && mask.parent() == node.parent();
    // This placement already contains the node's matrix, while a sibling's is relative to their
    // parent, so the node's is undone first. Any other mask is placed as if it were a child. The
    // node must have a mask.
    return after(sibling ? mask.matrix().then(node.matrix().inverted().value_or(Matrix{})) : mask.matrix());
}

Placement Placement::after(const Matrix& first) const {
    Placement result = *this;
    // The matrix and the projection have to change together, or `scale` and `map` would speak of
    // different units.
    result.matrix_ = first.then(matrix_);
    if (result.projection_) {
        for (Row& row : *result.projection_) {
            row = throughPlane(row, first, 0, 1);
        }
    }
    return result;
}

Point Placement::scale() const {
    // These are the lengths of the mapped unit axes, so turning or mirroring does not change them.
    return {std::hypot(matrix_.a, matrix_.b), std::hypot(matrix_.c, matrix_.d)};
}

Point Placement::map(Point point) const {
    if (flat()) {
        return matrix_.map(point);
    }
    const auto apply = [point](const Row& row) { return row[0] * point.x + row[1] * point.y + row[3]; };
    // Points at or behind the eye would divide by zero or flip over. They are held just in front
    // of it and land far out instead.
    const double divisor = std::max(apply((*projection_)[2]), NEAREST);
    return {apply((*projection_)[0]) / divisor, apply((*projection_)[1]) / divisor};
}

std::optional<Point> Placement::unmap(Point point) const {
    if (flat()) {
        const auto inverse = matrix_.inverted();
        return inverse ? std::optional(inverse->map(point)) : std::nullopt;
    }
    const auto inverse = inverseProjection();
    const auto apply = [&](std::size_t row) {
        return (*inverse)[row][0] * point.x + (*inverse)[row][1] * point.y + (*inverse)[row][2];
    };
    // `apply` reads the inverse, so the check for one must come first. Its third row gives one
    // over the divisor of `map`, so a value not above zero belongs to a point behind the eye.
    if (!inverse || apply(2) <= 0) {
        return std::nullopt;
    }
    return Point{apply(0) / apply(2), apply(1) / apply(2)};
}

Rect Placement::mapBounds(const Rect& rect) const {
    if (rect.empty()) {
        const Point origin = map({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    if (flat()) {
        return matrix_.mapBounds(rect);
    }
    // In front of the eye straight edges stay straight, so the four corners are enough to find the
    // box.
    Path outline;
    outline.moveTo(map({rect.x, rect.y})).lineTo(map({rect.right(), rect.y}));
    outline.lineTo(map({rect.right(), rect.bottom()})).lineTo(map({rect.x, rect.bottom()}));
    return outline.bounds();
}

std::optional<Homography> Placement::inverseProjection() const {
    const auto at = [this](std::size_t row, std::size_t column) {
        // Points of a node have no depth, so the depth column is left out and the constant takes
        // its place. The indices wrap round, which gives the cofactors their signs without further
        // work.
        return (*projection_)[row % 3][column % 3 == 2 ? 3 : column % 3];
    };
    const auto cofactor = [&at](std::size_t row, std::size_t column) {
        return at(row + 1, column + 1) * at(row + 2, column + 2) -
               at(row + 1, column + 2) * at(row + 2, column + 1);
    };
    const double determinant =
        at(0, 0) * cofactor(0, 0) + at(0, 1) * cofactor(0, 1) + at(0, 2) * cofactor(0, 2);
    // A plane seen edge-on shrinks to a line and has no way back.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-9) {
        return std::nullopt;
    }
    Homography inverse;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Row and column are swapped on purpose: the inverse is the transposed cofactors over
            // the determinant.
            inverse[row][column] = cofactor(column, row) / determinant;
        }
    }
    return inverse;
}

} // namespace platform
