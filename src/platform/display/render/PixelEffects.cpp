/*
 * Applies tints and filters to premultiplied bitmaps in place, and tells beforehand how much room
 * they need. Glows and shadows become one bounded shadow form, which `reachOf` measures and
 * `applyFilter` draws, so both work from the same numbers. Tints and colour matrices share a
 * second route, which picks a quicker loop when alpha stays as it is. Filters build on each
 * other's results, so measuring and drawing must go through them in the same order.
 */
#include "platform/display/render/PixelEffects.h"

#include "platform/display/render/AlphaPlane.h"
#include "platform/display/render/Pixels.h"

#include <cmath>

namespace platform {

namespace {

constexpr double MAX_BLUR = 255;
constexpr double MAX_DISTANCE = 1000;
// Holding factors to this range keeps an infinite one from turning into NaN when it meets an empty
// channel.
constexpr double MAX_FACTOR = 1e4;

/// The filter as a shadow whose numbers are all within reason; none for a colour matrix.
std::optional<DropShadowFilter> shadowOf(const Filter& filter) {
    DropShadowFilter shadow;
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        // A glow is a shadow cast at no distance.
        shadow = {0,
                  0,
                  glow->color,
                  glow->alpha,
                  glow->blurX,
                  glow->blurY,
                  glow->strength,
                  glow->quality,
                  glow->inner,
                  glow->knockout};
    } else if (const auto* given = std::get_if<DropShadowFilter>(&filter)) {
        shadow = *given;
    } else {
        return std::nullopt;
    }
    // If either number is not finite, the shadow stays right under its outline. A negative
    // distance is allowed and points the opposite way.
    const bool displaced = std::isfinite(shadow.distance) && std::isfinite(shadow.angle);
    shadow.distance = displaced ? heldWithin(shadow.distance, -MAX_DISTANCE, MAX_DISTANCE) : 0;
    shadow.angle = displaced ? shadow.angle : 0;
    shadow.blurX = heldWithin(shadow.blurX, 0, MAX_BLUR);
    shadow.blurY = heldWithin(shadow.blurY, 0, MAX_BLUR);
    shadow.strength = heldWithin(shadow.strength, 0, 255);
    shadow.quality = std::clamp(shadow.quality, 1, 3);
    return shadow;
}

Point offsetOf(const DropShadowFilter& shadow) {
    return Matrix::rotation(shadow.angle).map({shadow.distance, 0});
}

void applyShadow(Bitmap& bitmap, const DropShadowFilter& shadow, Point resolution) {
    const Point offset = offsetOf(shadow);
    // The length is held before the cast, because converting a double that does not fit an `int`
    // is undefined.
    const auto toPixels = [](double length) {
        return static_cast<int>(std::round(heldWithin(length, -Bitmap::MAX_SIDE, Bitmap::MAX_SIDE)));
    };
    // Takes its alpha before the loop below overwrites the pixels.
    AlphaPlane plane(bitmap, toPixels(offset.x * resolution.x), toPixels(offset.y * resolution.y));
    for (int pass = 0; pass < shadow.quality; ++pass) {
        plane.blur(shadow.blurX * resolution.x, shadow.blurY * resolution.y);
    }

    // Alpha has only 256 levels, so the colour is worked out once for each. With strength 2 and
    // full opacity, level 100 gives alpha 200, and level 200 is held at 255. An inner shadow
    // counts the levels backwards, being cast by what is empty.
    std::array<std::uint32_t, 256> shades{};
    for (std::size_t level = 0; level < shades.size(); ++level) {
        const double cover = static_cast<double>(shadow.inner ? 255 - level : level) / 255;
        shades[level] =
            premultiplied(shadow.color, toByte(std::min(cover * shadow.strength, 1.0) * shadow.alpha));
    }

    const std::uint8_t* level = plane.data();
    const std::uint32_t keptBits = shadow.knockout ? 0 : 0xFFFFFFFF;
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const std::uint32_t shade = shades[*level++];
        const std::uint32_t kept = pixel & keptBits;
        // An outer shadow lies under the picture: pixel alpha 100 and shade alpha 200 give 100 +
        // 122 = 222. An inner one lies over it but is cut to the pixel's alpha, so the outline
        // keeps its shape. With knockout the alpha is still read from the old pixel, so the
        // picture leaves its hole in the shadow.
        pixel = shadow.inner ? scaled(shade, alphaOf(pixel)) + scaled(kept, 255 - alphaOf(shade))
                             : kept + scaled(shade, 255 - alphaOf(pixel));
    }
}

// The two loops below have no branches, so that the compiler works on several pixels at once.

using Factors = std::array<float, 20>;

float channelOf(std::uint32_t pixel, int shift) {
    return static_cast<float>(static_cast<int>(pixel >> shift & 0xFF));
}

float heldUpTo(float value, float limit) {
    // The order of the arguments makes NaN come out as 0.
    return std::min(limit, std::max(0.0F, value));
}

std::uint32_t rounded(float value) {
    // Adding a half and cutting off rounds correctly only from zero upwards, which `heldUpTo`
    // ensures.
    return static_cast<std::uint32_t>(static_cast<int>(value + 0.5F));
}

/// For a matrix that leaves the alpha out of it, which works on premultiplied colours as they are.
void mixColors(Bitmap& bitmap, const Factors m) {
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const float alpha = channelOf(pixel, 24);
        const auto row = [&](std::size_t first) {
            // The offset is scaled by alpha like the colours: 51 at alpha 100 adds 20. The limit
            // is alpha because no premultiplied colour may exceed it.
            return rounded(heldUpTo(m[first] * channelOf(pixel, 16) + m[first + 1] * channelOf(pixel, 8) +
                                        m[first + 2] * channelOf(pixel, 0) + m[first + 4] / 255 * alpha,
                                    alpha));
        };
        pixel = (pixel & 0xFF000000) | row(0) << 16 | row(5) << 8 | row(10);
    }
}

void mixAllChannels(Bitmap& bitmap, const Factors m) {
    for (std::uint32_t& pixel : bitmap.pixels()) {
        const float alpha = channelOf(pixel, 24);
        // Alpha is taken as at least 1 so that a transparent pixel does not divide by zero. Its
        // colours are zero anyway, though an offset can still make it visible.
        const float unmultiply = 255 / std::max(1.0F, alpha);
        const auto row = [&](std::size_t first) {
            const float colors = m[first] * channelOf(pixel, 16) + m[first + 1] * channelOf(pixel, 8) +
                                 m[first + 2] * channelOf(pixel, 0);
            return heldUpTo(colors * unmultiply + m[first + 3] * alpha + m[first + 4], 255);
        };
        const float newAlpha = row(15);
        const float multiply = newAlpha / 255;
        // The rows read the old pixel, so the new one is stored in a single step. Multiplying by
        // the new alpha makes the colours premultiplied again.
        pixel = rounded(newAlpha) << 24 | rounded(row(0) * multiply) << 16 | rounded(row(5) * multiply) << 8 |
                rounded(row(10) * multiply);
    }
}

void applyColorMatrix(Bitmap& bitmap, const ColorMatrixFilter& filter) {
    const ColorMatrixFilter identity;
    if (filter == identity) {
        return;
    }
    Factors m{};
    std::transform(filter.matrix.begin(), filter.matrix.end(), m.begin(), [](double factor) {
        // NaN is caught first, since `std::clamp` would let it through.
        return std::isnan(factor) ? 0 : static_cast<float>(std::clamp(factor, -MAX_FACTOR, MAX_FACTOR));
    });
    // Entries 3, 8 and 13 are what alpha adds to red, green and blue. The last row must be the
    // identity's, which leaves alpha unchanged.
    const bool leavesAlphaOut = m[3] == 0 && m[8] == 0 && m[13] == 0 &&
                                std::equal(m.begin() + 15, m.end(), identity.matrix.begin() + 15);
    (leavesAlphaOut ? mixColors : mixAllChannels)(bitmap, m);
}

} // namespace

Rect reachOf(const Filters& filters, Rect bounds) {
    for (const Filter& filter : filters) {
        const auto shadow = shadowOf(filter);
        if (!shadow || bounds.empty()) {
            continue;
        }
        // An inner shadow needs the room as well: it is cast by the emptiness around the outline.
        const Point offset = offsetOf(*shadow);
        const Rect cast = Matrix::translation(offset.x, offset.y).mapBounds(bounds);
        // Quality 2 with a blur of 5 adds 2 * 6 / 2 = 6 units on each side. The grown box is what
        // the next filter starts from.
        bounds = bounds.united(cast).inflated(shadow->quality * (shadow->blurX + 1) / 2,
                                              shadow->quality * (shadow->blurY + 1) / 2);
    }
    return bounds;
}

void applyFilter(Bitmap& bitmap, const Filter& filter, Point resolution) {
    if (const auto shadow = shadowOf(filter)) {
        applyShadow(bitmap, *shadow, resolution);
    } else {
        // `shadowOf` gives none only for a colour matrix. `std::get` would throw for any further
        // kind of filter.
        applyColorMatrix(bitmap, std::get<ColorMatrixFilter>(filter));
    }
}

void applyColorTransform(Bitmap& bitmap, const ColorTransform& transform) {
    // Only the colour rows are filled in and the alpha row keeps its default, so a tint does not
    // alter opacity here.
    ColorMatrixFilter filter;
    filter.matrix[0] = transform.redMultiplier;
    filter.matrix[4] = transform.redOffset;
    filter.matrix[6] = transform.greenMultiplier;
    filter.matrix[9] = transform.greenOffset;
    filter.matrix[12] = transform.blueMultiplier;
    filter.matrix[14] = transform.blueOffset;
    applyColorMatrix(bitmap, filter);
}

} // namespace platform
