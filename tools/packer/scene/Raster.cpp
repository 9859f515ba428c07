/*
 * Converts between 8-bit pictures and rasters of floats, and blurs, measures and combines those
 * rasters. Coordinates are places in the scene, so two rasters with different boxes can be
 * combined directly; the loops run over the overlap of the boxes. Colours stay premultiplied
 * throughout, which the blending formulas rely on. Values may leave the range 0 to 1 on the way
 * and are clamped when toImage makes bytes of them.
 */
#include "packer/scene/Raster.h"

namespace packer {
namespace {

// Slides a window of 2 * reach + 1 pixels along the row, so the cost does not grow with the reach.
// With reach 1, `total` starts with the pixels at left - 1 and left; the loop adds left + 1,
// writes a third of the sum and drops left - 1. `from` and `to` must be different masks with the
// same box, since pixels are still read after their place is written.
void boxBlurRows(const Mask& from, Mask& to, int reach) {
    const Box box = from.box();
    const float share = 1.0F / float(2 * reach + 1);
    for (int y = box.top; y < box.bottom; ++y) {
        // Repeats the edge pixel outside the box, so that the blur does not fade towards the
        // border.
        const auto value = [&](int x) { return from(std::clamp(x, box.left, box.right - 1), y); };
        float total = 0;
        for (int x = box.left - reach; x < box.left + reach; ++x) {
            total += value(x);
        }
        for (int x = box.left; x < box.right; ++x) {
            total += value(x + reach);
            to(x, y) = total * share;
            total -= value(x - reach);
        }
    }
}

void boxBlurColumns(const Mask& from, Mask& to, int reach) {
    const Box box = from.box();
    const float share = 1.0F / float(2 * reach + 1);
    const auto row = [&](int y) { return &from(box.left, std::clamp(y, box.top, box.bottom - 1)); };
    // One running sum per column lets the pass go through memory row by row instead of jumping
    // down each column.
    std::vector<float> totals(box.width());
    for (int y = box.top - reach; y < box.top + reach; ++y) {
        std::transform(totals.begin(), totals.end(), row(y), totals.begin(), std::plus());
    }
    for (int y = box.top; y < box.bottom; ++y) {
        const float* entering = row(y + reach);
        const float* leaving = row(y - reach);
        float* result = &to(box.left, y);
        for (std::size_t x = 0; x < totals.size(); ++x) {
            result[x] = (totals[x] + entering[x]) * share;
            // Adds the entering row and drops the leaving one in a single step, which is why the
            // result above adds `entering` by itself.
            totals[x] += entering[x] - leaving[x];
        }
    }
}

} // namespace

Layer toLayer(const Image& image, const Box& box) {
    Layer layer(box);
    forEachPixel(box.within(image.box()), [&](int x, int y) { layer(x, y) = toPixel(image.row(y)[x]); });
    return layer;
}

Image toImage(const Layer& layer, const Box& box) {
    Image image(box.width(), box.height());
    forEachPixel(box.within(layer.box()), [&](int x, int y) {
        const Pixel& pixel = layer(x, y);
        const float alpha = std::clamp(pixel.alpha, 0.0F, 1.0F);
        const auto byte = [alpha](float value) {
            // A premultiplied colour cannot exceed its alpha, so highlights that went past it are
            // cut here. Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
            return std::uint32_t(std::clamp(value, 0.0F, alpha) * 255 + 0.5F);
        };
        image.row(y - box.top)[x - box.left] = byte(alpha) << 24 | byte(pixel.colour.red) << 16 |
                                               byte(pixel.colour.green) << 8 | byte(pixel.colour.blue);
    });
    return image;
}

Mask alphaOf(const Layer& layer, const Box& box) {
    Mask mask(box);
    forEachPixel(box.within(layer.box()), [&](int x, int y) { mask(x, y) = layer(x, y).alpha; });
    return mask;
}

Mask blurred(Mask mask, float radius) {
    if (mask.box().empty()) {
        return mask;
    }
    // A radius below half a pixel still blurs by one pixel. Two passes of this reach spread a
    // value over twice the distance.
    const int reach = std::max(1, int(std::lround(radius)));
    Mask half(mask.box());
    for (int pass = 0; pass < 2; ++pass) {
        boxBlurRows(mask, half, reach);
        boxBlurColumns(half, mask, reach);
    }
    return mask;
}

double sum(const Mask& mask) {
    double total = 0;
    forEachPixel(mask.box(), [&](int x, int y) { total += mask(x, y); });
    return total;
}

Box inkBox(const Layer& layer, float threshold) {
    const Box& all = layer.box();
    // Starts inside out, so that the first pixel found sets every side, and stays empty if there
    // is none.
    Box ink{all.right, all.bottom, all.left, all.top};
    forEachPixel(all, [&](int x, int y) {
        if (layer(x, y).alpha > threshold) {
            // Right and bottom are exclusive. Rows are visited downwards, so the current one is
            // the lowest so far and needs no max.
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    });
    return ink.empty() ? Box{} : ink;
}

void paintOver(Layer& below, const Layer& top) {
    forEachPixel(below.box().within(top.box()),
                 [&](int x, int y) { below(x, y) = top(x, y).over(below(x, y)); });
}

void paintAtop(Layer& below, const Layer& top) {
    forEachPixel(below.box().within(top.box()), [&](int x, int y) {
        Pixel& pixel = below(x, y);
        // Alpha stays as it is. Over a pixel of alpha 0.5, an opaque `top` replaces the colour but
        // is scaled to 0.5, which keeps the result premultiplied.
        pixel.colour = top(x, y).colour * pixel.alpha + pixel.colour * (1 - top(x, y).alpha);
    });
}

} // namespace packer
