/*
 * Takes the alpha of a bitmap, shifted by whole pixels, and blurs it in place with a box filter.
 * The blur runs along the rows and then down the columns. Both passes use running sums, so the
 * cost of a pixel does not grow with the box, and both count places outside the plane as 0.
 */
#include "platform/display/render/AlphaPlane.h"

#include "platform/display/render/Pixels.h"

#include <cmath>

namespace platform {

namespace {

/// A box of `radius` whole pixels to each side, and a part of the next one.
struct Box {
    // The weights add up to 1: a size of 4 gives radius 1, `inner` 0.25 and `outer` 0.125, and 3 *
    // 0.25 + 2 * 0.125 = 1. The size must be at least 1, or `outer` would be negative.
    explicit Box(double wanted) {
        const double size = std::min<double>(wanted, Bitmap::MAX_SIDE);
        radius = static_cast<int>((size - 1) / 2);
        inner = static_cast<float>(1 / size);
        outer = static_cast<float>(((size - 1) / 2 - radius) / size);
    }

    std::uint8_t average(int innerSum, int outerSum) const {
        return static_cast<std::uint8_t>(static_cast<float>(innerSum) * inner +
                                         static_cast<float>(outerSum) * outer + 0.5F);
    }

    int radius;
    float inner;
    float outer;
};

} // namespace

AlphaPlane::AlphaPlane(const Bitmap& source, int shiftX, int shiftY)
    : width_(source.pixelWidth()), height_(source.pixelHeight()), values_(source.pixels().size()) {
    // These are places in the plane, not in the source. With a width of 10 and a `shiftX` of 3,
    // columns 3 to 9 take source columns 0 to 6, and the rest stay 0.
    const PixelRect kept = PixelRect{shiftX, shiftY, width_, height_}.intersected(source.pixelRect());
    for (int y = kept.y; y < kept.bottom(); ++y) {
        const std::uint32_t* first = source.row(y - shiftY) + (kept.x - shiftX);
        std::transform(first, first + kept.width, values_.data() + y * width_ + kept.x,
                       [](std::uint32_t pixel) { return static_cast<std::uint8_t>(alphaOf(pixel)); });
    }
}

void AlphaPlane::blur(double boxWidth, double boxHeight) {
    // A box of one pixel would change nothing.
    if (boxWidth > 1) {
        blurRows(boxWidth);
    }
    if (boxHeight > 1) {
        blurColumns(boxHeight);
    }
}

void AlphaPlane::blurRows(double boxWidth) {
    const Box box(boxWidth);
    const int width = width_;
    const int margin = box.radius + 1;
    // The sum of all values before each place of a row that has a margin of nothing at both ends.
    std::vector<int> totals(static_cast<std::size_t>(width + 2 * margin + 1));
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = values_.data() + y * width;
        int total = 0;
        for (int x = 0; x < width; ++x) {
            totals[margin + x + 1] = total += row[x];
        }
        std::fill(totals.end() - margin, totals.end(), total);
        const int* before = totals.data();
        const int* after = totals.data() + 2 * margin;
        for (int x = 0; x < width; ++x) {
            // `innerSum` covers places `x - radius` to `x + radius`. The wider difference reaches
            // one place further on each side, so taking `innerSum` away leaves just the two outer
            // values.
            const int innerSum = after[x] - before[x + 1];
            row[x] = box.average(innerSum, after[x + 1] - before[x] - innerSum);
        }
    }
}

void AlphaPlane::blurColumns(double boxHeight) {
    const Box box(boxHeight);
    const int width = width_;
    // The rows above are still needed after they have been overwritten, hence the copy.
    const std::vector<std::uint8_t> source = values_;
    const std::vector<std::uint8_t> nothing(static_cast<std::size_t>(width));
    const auto rowAt = [&](int y) {
        return y >= 0 && y < height_ ? source.data() + y * width : nothing.data();
    };

    std::vector<int> columnSums(static_cast<std::size_t>(width));
    int* sums = columnSums.data();
    // The sums start with the box around row 0; rows above it count as nothing.
    for (int y = 0; y <= std::min(box.radius, height_); ++y) {
        std::transform(sums, sums + width, rowAt(y), sums, std::plus());
    }
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* above = rowAt(y - box.radius - 1);
        const std::uint8_t* leaving = rowAt(y - box.radius);
        const std::uint8_t* entering = rowAt(y + box.radius + 1);
        std::uint8_t* out = values_.data() + y * width;
        for (int x = 0; x < width; ++x) {
            out[x] = box.average(sums[x], above[x] + entering[x]);
            // Moves the box down one row, after this row's average has been taken.
            sums[x] += entering[x] - leaving[x];
        }
    }
}

} // namespace platform
