#pragma once

#include "platform/Handle.h"
#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <vector>

namespace bench {

/// The least that drawing some pictures can cost: a plain loop over Cairo surfaces that were made beforehand.
class BareCairo {
public:
    BareCairo(int pixelWidth, int pixelHeight);

    /// `box` is in the target's pixels.
    void add(std::shared_ptr<platform::Bitmap> bitmap, const platform::Rect& box);
    void draw();

private:
    using Surface = platform::Handle<cairo_surface_t, cairo_surface_destroy>;

    struct Placed {
        std::shared_ptr<platform::Bitmap> bitmap;
        Surface surface;
        platform::Rect box;
    };

    Surface target_;
    platform::Handle<cairo_t, cairo_destroy> context_;
    std::vector<Placed> pictures_;
};

} // namespace bench
