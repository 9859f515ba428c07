/*
 * Paints bitmaps with bare Cairo calls; `add` prepares the surfaces so that `draw` only paints
 * them, in the order added.
 */
#include "bench/BareCairo.h"

namespace bench {

BareCairo::BareCairo(int pixelWidth, int pixelHeight)
    : target_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelWidth, pixelHeight)),
      context_(cairo_create(target_.get())) {}

void BareCairo::add(std::shared_ptr<platform::Bitmap> bitmap, const platform::Rect& box) {
    // Cairo uses the bitmap's pixels in place, without a copy, so `Placed` keeps the bitmap alive.
    Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap->row(0)),
        bitmap->opaque() ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap->pixelWidth(),
        bitmap->pixelHeight(), bitmap->pixelWidth() * 4));
    // Fits the bitmap to its box: 200 pixels in a box 100 wide give a scale of 2.
    cairo_surface_set_device_scale(surface.get(), bitmap->pixelWidth() / box.width,
                                   bitmap->pixelHeight() / box.height);
    pictures_.push_back({std::move(bitmap), std::move(surface), box});
}

void BareCairo::draw() {
    for (const Placed& picture : pictures_) {
        cairo_set_source_surface(context_.get(), picture.surface.get(), picture.box.x, picture.box.y);
        cairo_paint(context_.get());
    }
}

} // namespace bench
