#include "platform/modules/DrawCost.h"

#include "platform/display/Geometry.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

// Nanoseconds for each unit of area, as the renderer drew 500 by 500 units of each on a busy machine.
constexpr std::array<std::array<double, 3>, 4> NANOSECONDS_PER_UNIT = {{
    // as it is, scaled, rotated
    {0.25, 1.7, 17},   // an opaque picture
    {1.0, 1.7, 17},    // a picture with transparency, or under a node that is not opaque
    {0.15, 0.3, 0.45}, // a shape
    {0.5, 2, 77},      // a text field's box
}};
// Visiting a node costs as much as that, whatever it shows.
constexpr double NANOSECONDS_PER_NODE = 100;

bool isOne(double number) {
    return std::abs(std::abs(number) - 1) < 1e-9;
}

} // namespace

DrawCost DrawCost::of(Content content, double area) {
    DrawCost cost;
    cost.area_[static_cast<std::size_t>(content)][AsItIs] = std::abs(area);
    return cost;
}

void DrawCost::add(const DrawCost& other) {
    for (std::size_t content = 0; content < CONTENTS; ++content) {
        for (std::size_t placement = 0; placement < PLACEMENTS; ++placement) {
            area_[content][placement] += other.area_[content][placement];
        }
    }
    nodes_ += other.nodes_;
}

void DrawCost::placeUnder(const Matrix& matrix, double alpha) {
    const bool rotated = matrix.b != 0 || matrix.c != 0;
    const bool scaled = !isOne(matrix.a) || !isOne(matrix.d);
    const double factor = std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    auto& opaque = area_[static_cast<std::size_t>(Content::OpaquePicture)];
    auto& translucent = area_[static_cast<std::size_t>(Content::Picture)];
    if (alpha < 1) {
        for (std::size_t placement = 0; placement < PLACEMENTS; ++placement) {
            translucent[placement] += std::exchange(opaque[placement], 0);
        }
    }
    for (auto& placements : area_) {
        if (rotated) {
            placements[Rotated] +=
                std::exchange(placements[AsItIs], 0) + std::exchange(placements[Scaled], 0);
        } else if (scaled) {
            placements[Scaled] += std::exchange(placements[AsItIs], 0);
        }
        for (double& area : placements) {
            area *= factor;
        }
    }
    nodes_ += 1;
}

double DrawCost::milliseconds() const {
    double nanoseconds = nodes_ * NANOSECONDS_PER_NODE;
    for (std::size_t content = 0; content < CONTENTS; ++content) {
        for (std::size_t placement = 0; placement < PLACEMENTS; ++placement) {
            nanoseconds += area_[content][placement] * NANOSECONDS_PER_UNIT[content][placement];
        }
    }
    return nanoseconds / 1e6;
}

} // namespace platform
