/*
 * Holds a picture as rows of premultiplied pixels, and keeps three things in step with them: the
 * size in units, a flag that says whether all are opaque, and a cached half-size copy. Methods
 * that take units scale them by the density to reach pixels. Simple fills write the rows directly,
 * while copying and drawing go through a `Canvas` on this bitmap. Writers finish with
 * `invalidate`, which drops the cached copy and tells the listeners.
 */
#include "platform/display/Bitmap.h"

#include "common/Error.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Pixels.h"

#include <fmt/core.h>

#include <cmath>

namespace platform {

namespace {

// Takes doubles as well as integers, so that `create` can check a size before rounding it. NaN
// fails the comparisons and is refused. The sides are tested first, which keeps the integer
// product from overflowing. 8192 by 8192 just fits; 16384 by 16384 has allowed sides but too many
// pixels.
template <typename Number>
void checkSize(Number width, Number height) {
    const bool fits = width >= 0 && height >= 0 && width <= Bitmap::MAX_SIDE && height <= Bitmap::MAX_SIDE &&
                      width * height <= Bitmap::MAX_PIXELS;
    if (!fits) {
        throw common::Error(fmt::format("A picture cannot be {} by {} pixels", width, height));
    }
}

Transparency transparencyOf(Color color) {
    return toByte(color.alpha) == 255 ? Transparency::Opaque : Transparency::Transparent;
}

} // namespace

std::shared_ptr<Bitmap> Bitmap::create(double width, double height, Color fill, double density) {
    checkSize(width * density, height * density);
    const auto pixelsFor = [density](double length) {
        // Part of a pixel counts as a whole one: 10.1 units at density 2 make 20.2, so 21 pixels.
        // The small subtraction keeps a product that rounding left a hair above 20 from becoming
        // 21.
        return std::llround(std::ceil(length * density - 1e-6));
    };
    auto bitmap =
        std::make_shared<Bitmap>(pixelsFor(width), pixelsFor(height), transparencyOf(fill), density);
    // The constructor derives the size from whole pixels, here 21 / 2 = 10.5 units, so the size
    // asked for is put back.
    bitmap->size_ = {width, height};
    bitmap->fill(fill);
    return bitmap;
}

Bitmap::Bitmap(long long pixelWidth, long long pixelHeight, Transparency transparency, double density)
    : density_(density), transparency_(transparency) {
    checkSize(pixelWidth, pixelHeight);
    // Besides negative values this refuses 0, infinity and NaN, since the size is divided by the
    // density below.
    if (!std::isnormal(density) || density < 0) {
        throw common::Error(fmt::format("A picture cannot have {} pixels to a unit", density));
    }
    pixelWidth_ = static_cast<int>(pixelWidth);
    pixelHeight_ = static_cast<int>(pixelHeight);
    size_ = {pixelWidth_ / density, pixelHeight_ / density};
    pixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(pixelCount());
}

Bitmap::~Bitmap() = default;

std::shared_ptr<Bitmap> Bitmap::clone() const {
    auto copy = std::make_shared<Bitmap>(pixelWidth_, pixelHeight_, transparency_, density_);
    copy->size_ = size_;
    std::copy_n(pixels_.get(), pixelCount(), copy->pixels_.get());
    return copy;
}

Color Bitmap::colorAt(double x, double y) const {
    const Point point = unitsToPixels().map({x, y});
    if (!pixelRect().toRect().contains(point)) {
        return TRANSPARENT;
    }
    const std::uint32_t pixel = unpremultiplied(row(static_cast<int>(point.y))[static_cast<int>(point.x)]);
    return {pixel & 0xFFFFFF, alphaOf(pixel) / 255.0};
}

Rect Bitmap::opaqueBounds() const {
    PixelRect bounds;
    for (int y = 0; y < pixelHeight_; ++y) {
        const std::uint32_t* line = row(y);
        // Narrows the row from both ends: with visible pixels at 3 to 6 of 10, `left` stops at 3
        // and `right` at 7, a span of 4. A clear row ends with a width of 0.
        int left = 0;
        int right = pixelWidth_;
        while (left < right && alphaOf(line[left]) == 0) {
            ++left;
        }
        while (left < right && alphaOf(line[right - 1]) == 0) {
            --right;
        }
        bounds = bounds.united({left, y, right - left, 1});
    }
    return Matrix::scaling(1 / density_, 1 / density_).mapBounds(bounds.toRect());
}

void Bitmap::fill(Color color) {
    // Every pixel is replaced, so the flag may also return to opaque here. Changes to part of the
    // picture can only take it away, as the rest may still be transparent.
    transparency_ = transparencyOf(color);
    std::fill_n(pixels_.get(), pixelCount(), premultiplied(color.rgb, toByte(color.alpha)));
    invalidate();
}

void Bitmap::fillRect(const Rect& area, Color color) {
    if (transparencyOf(color) == Transparency::Transparent) {
        transparency_ = Transparency::Transparent;
    }
    // Cut to the picture, so that the loop below stays within the rows.
    const PixelRect target = PixelRect::nearest(unitsToPixels().mapBounds(area)).intersected(pixelRect());
    const std::uint32_t pixel = premultiplied(color.rgb, toByte(color.alpha));
    for (int y = target.y; y < target.bottom(); ++y) {
        std::fill_n(row(y) + target.x, target.width, pixel);
    }
    invalidate();
}

void Bitmap::copyPixels(const Bitmap& source, const Rect& area, Point destination) {
    // Reading and writing the same pixels would pick up some already replaced, so a copy serves as
    // the source.
    if (&source == this) {
        copyPixels(*clone(), area, destination);
        return;
    }
    if (!source.opaque()) {
        transparency_ = Transparency::Transparent;
    }
    // Brings the corner of `area` to `destination`: with 10, 50 and density 2, source x 10 moves
    // by 40 to 50, which is pixel 100.
    const Matrix matrix =
        Matrix::translation(destination.x - area.x, destination.y - area.y).then(unitsToPixels());
    Canvas canvas(*this, PixelRect::nearest(matrix.mapBounds(area.intersected(source.rect()))));
    canvas.setState({.matrix = matrix, .blend = Canvas::Blend::Replace});
    canvas.drawBitmap(source);
    invalidate();
}

void Bitmap::draw(const Bitmap& source, const Matrix& matrix, double alpha) {
    if (&source == this) {
        draw(*clone(), matrix, alpha);
        return;
    }
    // The opaque flag stays as it is, because blending over an opaque pixel leaves it opaque.
    Canvas canvas(*this, pixelRect());
    canvas.setState({.matrix = matrix.then(unitsToPixels()), .alpha = heldWithin(alpha, 0, 1)});
    canvas.drawBitmap(source);
    invalidate();
}

void Bitmap::draw(const Node& source, const Matrix& matrix) {
    Canvas canvas(*this, pixelRect());
    Painter(canvas, nullptr).paintAlone(source, Placement(matrix.then(unitsToPixels())));
    invalidate();
}

void Bitmap::multiplyAlpha(double factor) {
    const std::uint32_t byte = toByte(factor);
    if (byte == 255) {
        return;
    }
    transparency_ = Transparency::Transparent;
    for (std::uint32_t& pixel : pixels()) {
        pixel = scaled(pixel, byte);
    }
    invalidate();
}

void Bitmap::invalidate() {
    // Dropped before the signal, so that a listener asking for `halved` gets the new pixels.
    halved_.reset();
    changed.emit();
}

const Bitmap& Bitmap::halved() const {
    if (!halved_) {
        // Odd sides round up: 5 pixels become 3, and the last column is mixed with itself. At half
        // the density those 3 would span 6 units, so the size is copied to stay at 5.
        halved_ = std::make_unique<Bitmap>((pixelWidth_ + 1) / 2, (pixelHeight_ + 1) / 2, transparency_,
                                           density_ / 2);
        halved_->size_ = size_;
        for (int y = 0; y < halved_->pixelHeight_; ++y) {
            const std::uint32_t* upper = row(2 * y);
            const std::uint32_t* lower = row(std::min(2 * y + 1, pixelHeight_ - 1));
            std::uint32_t* out = halved_->row(y);
            for (int left = 0; left < pixelWidth_; left += 2) {
                const int right = std::min(left + 1, pixelWidth_ - 1);
                *out++ =
                    mixed(mixed(upper[left], upper[right], 128), mixed(lower[left], lower[right], 128), 128);
            }
        }
    }
    return *halved_;
}

} // namespace platform
