#include "platform/display/render/Projection.h"

#include "platform/display/render/Pixels.h"

namespace platform {

// Cairo's transforms are affine, and the fixed-point numbers of pixman's are too coarse for the small terms
// of a perspective across a whole screen.
std::shared_ptr<Bitmap> project(const Bitmap& source, const Homography& inverse, const PixelRect& box) {
    auto result = std::make_shared<Bitmap>(box.width, box.height, Transparency::Transparent);
    const Sampler sampler(source);
    const double width = source.pixelWidth();
    const double height = source.pixelHeight();
    for (int y = 0; y < box.height; ++y) {
        const auto start = [&](std::size_t row) {
            return inverse[row][0] * (box.x + 0.5) + inverse[row][1] * (box.y + y + 0.5) + inverse[row][2];
        };
        const double startU = start(0);
        const double startV = start(1);
        const double startDivisor = start(2);
        std::uint32_t* out = result->row(y);
        for (int x = 0; x < box.width; ++x) {
            const double reciprocal = 1 / (startDivisor + inverse[2][0] * x);
            const double u = (startU + inverse[0][0] * x) * reciprocal;
            const double v = (startV + inverse[1][0] * x) * reciprocal;
            // The edge fades out beyond the source rather than across its border, so that strips which meet
            // show no seam.
            const double coverage = 1 + std::min(std::min(u, width - u), std::min(v, height - v));
            if (reciprocal > 0 && coverage > 0) {
                const std::uint32_t pixel =
                    sampler.at(static_cast<float>(u - 0.5), static_cast<float>(v - 0.5));
                out[x] = coverage >= 1 ? pixel : scaled(pixel, toByte(coverage));
            } else {
                out[x] = 0;
            }
        }
    }
    return result;
}

} // namespace platform
