#pragma once

#include "platform/display/Geometry.h"

#include <vector>

namespace platform {

class Bitmap;

/// The heights of a sheet of water on a coarse grid, and the way in which its slopes bend what lies below.
class RippleField {
public:
    RippleField(const Rect& area, double strength, double cellSize);

    void disturb(Point center, double size, double strength);
    void setVisibility(double visibility);
    /// One step of time. False if the water was still already.
    bool spread();

    /// Writes `source`, as seen through the water, to a `result` of its size. `pixelsToUnits` only scales and
    /// moves.
    void refract(const Bitmap& source, Bitmap& result, const Matrix& pixelsToUnits) const;

private:
    std::size_t index(int column, int row) const;

    Rect area_;
    double strength_;
    double cellSize_;
    double visibility_ = 1;
    int columns_;
    int rows_;
    std::vector<float> heights_;
    std::vector<float> previousHeights_;
    bool still_ = true;
};

} // namespace platform
