#pragma once

#include "platform/display/Color.h"
#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

namespace platform {

class Bitmap;

/// The room that something within `bounds` takes once it is filtered.
Rect reachOf(const Filters& filters, Rect bounds);

/// `resolution` is the bitmap's pixels to a unit of the filter's lengths.
void applyFilter(Bitmap& bitmap, const Filter& filter, Point resolution);
void applyColorTransform(Bitmap& bitmap, const ColorTransform& transform);

} // namespace platform
