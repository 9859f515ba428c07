/*
 * Turns a crop style into the region, fit and backing of a framing. The style is an index into one
 * of two tables, chosen by the picture's proportions, so the order of the entries is what gives
 * each number its meaning.
 */
#include "game/menu/pictures/Framing.h"

#include "game/menu/pictures/Cutting.h"

#include <array>
#include <cmath>

namespace game {
namespace {

// Both the size of the tables and the limit for a style. A new style needs an entry in both
// tables: an array with too few still compiles, and the rest are empty regions.
constexpr std::size_t STYLE_COUNT = 6;
using Framings = std::array<Framing, STYLE_COUNT>;

/// A part of the picture that leaves the given shares of the spare room to its left and above it.
platform::Rect place(platform::Size part, platform::Size picture, double left, double above) {
    // With a picture 1000 wide and a part 800 wide, a share of 0.5 puts the part at 100, and a
    // share of 1 at 200, against the right edge.
    return {(picture.width - part.width) * left, (picture.height - part.height) * above, part.width,
            part.height};
}

Framings alternateFramings(platform::Size picture) {
    const platform::Size part{std::floor(0.8 * picture.width), std::floor(0.8 * picture.height)};
    return {{
        {.region = place(picture, picture, 0, 0)},
        {.region = place(part, picture, 0.5, 0.5)},
        {.region = place(part, picture, 0.5, 0)},
        {.region = place(part, picture, 0.5, 1)},
        {.region = place(part, picture, 0, 0.5)},
        {.region = place(part, picture, 1, 0.5)},
    }};
}

Framings normalFramings(platform::Size picture, platform::Size box) {
    const platform::Rect whole = place(picture, picture, 0, 0);
    // The largest part that has the box's proportions.
    const platform::Size band = box.width / box.height > picture.width / picture.height
                                    ? platform::Size{picture.width, picture.width * box.height / box.width}
                                    : platform::Size{picture.height * box.width / box.height, picture.height};
    return {{
        {.region = whole, .fit = platform::Fit::Letterbox, .backing = WHITE},
        {.region = whole, .fit = platform::Fit::Letterbox, .backing = BLACK},
        {.region = whole},
        {.region = place(band, picture, 0, 0)},
        {.region = whole, .fit = platform::Fit::Cover},
        {.region = place(band, picture, 1, 1)},
    }};
}

} // namespace

std::optional<Framing> Framing::ofStyle(double style, platform::Size picture, platform::Size box) {
    // NaN fails the range test, and 2.5 the whole-number test, so the cast below gets a valid
    // index.
    if (!(style >= 0 && style < STYLE_COUNT) || style != std::floor(style)) {
        return std::nullopt;
    }
    const double ratio = picture.width / picture.height;
    // 1024 by 768 has a ratio of about 1.333 and falls inside; 1280 by 1024, at 1.25, doesn't. The
    // box plays no part in the alternate set.
    const bool useAlternateFraming = ratio > 1.31 && ratio < 1.35;
    const Framings framings = useAlternateFraming ? alternateFramings(picture) : normalFramings(picture, box);
    return framings[static_cast<std::size_t>(style)];
}

} // namespace game
