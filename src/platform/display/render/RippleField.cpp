#include "platform/display/render/RippleField.h"

#include "platform/display/Bitmap.h"
#include "platform/display/render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double MAX_CELLS_ACROSS = 1024;
constexpr double MAX_STRENGTH = 1000;
constexpr float DAMPING = 0.975F;
/// A wave lower than this displaces nothing that can be seen.
constexpr float STILL_HEIGHT = 0.002F;
constexpr float NEGLIGIBLE_HEIGHT = 1e-6F;

int cellsAlong(double length, double cellSize) {
    return static_cast<int>(heldWithin(std::ceil(length / cellSize), 1, MAX_CELLS_ACROSS)) + 1;
}

/// Where a pixel lies between two lines of the grid.
struct Between {
    int cell;
    float fraction;
};

Between locate(double position, int cells) {
    const double held = heldWithin(position, 0, cells - 1);
    const int cell = std::min(static_cast<int>(held), cells - 2);
    return {cell, static_cast<float>(held - cell)};
}

struct Shift {
    float x;
    float y;
};

Shift mix(Shift from, Shift to, float fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

} // namespace

RippleField::RippleField(const Rect& area, double strength, double cellSize)
    : area_(area),
      strength_(heldWithin(strength, 0, MAX_STRENGTH)),
      cellSize_(std::max({1.0, cellSize, area.width / MAX_CELLS_ACROSS, area.height / MAX_CELLS_ACROSS})),
      columns_(cellsAlong(area.width, cellSize_)),
      rows_(cellsAlong(area.height, cellSize_)),
      heights_(static_cast<std::size_t>(columns_ * rows_)),
      previousHeights_(heights_) {}

std::size_t RippleField::index(int column, int row) const {
    return static_cast<std::size_t>(std::clamp(row, 0, rows_ - 1) * columns_ +
                                    std::clamp(column, 0, columns_ - 1));
}

void RippleField::disturb(Point center, double size, double strength) {
    // A bump narrower than the grid would spread as noise rather than as a ring.
    const double radius = std::max(2.0, size / 2 / cellSize_);
    const Point middle{(center.x - area_.x) / cellSize_, (center.y - area_.y) / cellSize_};
    const PixelRect cells = PixelRect::enclosing(Rect{middle.x, middle.y}.inflated(radius, radius))
                                .intersected({0, 0, columns_, rows_});
    for (int row = cells.y; row < cells.bottom(); ++row) {
        for (int column = cells.x; column < cells.right(); ++column) {
            const double distance = std::hypot(column - middle.x, row - middle.y) / radius;
            if (distance < 1) {
                const double weight = (1 + std::cos(distance * std::numbers::pi)) / 2;
                float& height = heights_[index(column, row)];
                height = static_cast<float>(height + (heldWithin(strength, 0, 1) - height) * weight);
                previousHeights_[index(column, row)] = height;
                still_ = false;
            }
        }
    }
}

void RippleField::setVisibility(double visibility) {
    visibility_ = heldWithin(visibility, 0, 1);
}

bool RippleField::spread() {
    if (still_) {
        return false;
    }
    float highest = 0;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const float here = heights_[index(column, row)];
            const float around = heights_[index(column - 1, row)] + heights_[index(column + 1, row)] +
                                 heights_[index(column, row - 1)] + heights_[index(column, row + 1)];
            float& next = previousHeights_[index(column, row)];
            next = (here + around / 4 - next) * DAMPING;
            // The faint numbers ahead of a wave would soon be denormal, and slow down all that uses them.
            next = std::abs(next) < NEGLIGIBLE_HEIGHT ? 0 : next;
            highest = std::max({highest, std::abs(next), std::abs(here)});
        }
    }
    heights_.swap(previousHeights_);
    still_ = highest < STILL_HEIGHT;
    return true;
}

void RippleField::refract(const Bitmap& source, Bitmap& result, const Matrix& pixelsToUnits) const {
    if (still_ || visibility_ == 0) {
        std::copy(source.pixels().begin(), source.pixels().end(), result.pixels().begin());
        return;
    }
    const auto reachX = static_cast<float>(strength_ * visibility_ / pixelsToUnits.a);
    const auto reachY = static_cast<float>(strength_ * visibility_ / pixelsToUnits.d);
    const auto shiftAt = [&](int column, int row) {
        const float slopeX = heights_[index(column + 1, row)] - heights_[index(column - 1, row)];
        const float slopeY = heights_[index(column, row + 1)] - heights_[index(column, row - 1)];
        return Shift{std::clamp(slopeX, -1.0F, 1.0F) * reachX, std::clamp(slopeY, -1.0F, 1.0F) * reachY};
    };
    const auto gridPoint = [&](int x, int y) {
        const Point point = pixelsToUnits.map({x + 0.5, y + 0.5});
        return Point{(point.x - area_.x) / cellSize_, (point.y - area_.y) / cellSize_};
    };

    std::vector<Between> columns;
    columns.reserve(static_cast<std::size_t>(source.pixelWidth()));
    for (int x = 0; x < source.pixelWidth(); ++x) {
        columns.push_back(locate(gridPoint(x, 0).x, columns_));
    }
    const Sampler sampler(source);
    std::vector<Shift> shifts(static_cast<std::size_t>(columns_));
    for (int y = 0; y < source.pixelHeight(); ++y) {
        const Between row = locate(gridPoint(0, y).y, rows_);
        for (int column = 0; column < columns_; ++column) {
            shifts[column] = mix(shiftAt(column, row.cell), shiftAt(column, row.cell + 1), row.fraction);
        }
        std::uint32_t* out = result.row(y);
        for (int x = 0; x < source.pixelWidth(); ++x) {
            const Shift shift =
                mix(shifts[columns[x].cell], shifts[columns[x].cell + 1], columns[x].fraction);
            out[x] = sampler.at(static_cast<float>(x) + shift.x, static_cast<float>(y) + shift.y);
        }
    }
}

} // namespace platform
