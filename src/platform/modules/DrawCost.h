#pragma once

#include <array>

namespace platform {

struct Matrix;

/// What drawing part of a display tree once costs, estimated from the area that each kind of content covers
/// and from how it is placed: a rotated picture costs some seventy times what the same picture costs drawn
/// as it is. A display tree may come from a server, so that a few kilobytes cannot stall every frame.
class DrawCost {
public:
    enum class Content { OpaquePicture, Picture, Shape, Text };

    /// Content of `area` square units, drawn as it is.
    static DrawCost of(Content content, double area);

    /// Both drawn, one over the other.
    void add(const DrawCost& other);
    /// As drawn by a node of this matrix and opacity, in the space of the node's parent.
    void placeUnder(const Matrix& matrix, double alpha);

    /// About how long drawing it takes.
    double milliseconds() const;

private:
    enum Placement { AsItIs, Scaled, Rotated, PLACEMENTS };
    static constexpr std::size_t CONTENTS = 4;

    std::array<std::array<double, PLACEMENTS>, CONTENTS> area_{};
    double nodes_ = 0;
};

} // namespace platform
