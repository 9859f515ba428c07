/*
 * Draws a set of particles into one bitmap, which stands on the display as a single picture. On
 * each call `show` clears the bitmap and takes the particles in the order given, so later ones
 * cover earlier ones. Each picture is tinted by `colored` and then blended in by one of two ways:
 * `Bitmap::draw` when the particle is not turned, the plainer `stamp` when it is.
 */
#include "platform/particles/PictureRenderer.h"

#include "platform/display/Picture.h"
#include "platform/display/render/Pixels.h"

#include <algorithm>

namespace platform {
namespace {

/// Blends a small, turned picture over `canvas`, whose density is 1. `Bitmap::draw` would smooth the outline,
/// which for the hundreds of particles of a fire takes longer than a frame lasts.
void stamp(Bitmap& canvas, const Bitmap& picture, const Matrix& matrix, double alpha) {
    // A matrix that flattens the picture to nothing has no inverse, and there is then nothing to
    // draw.
    const auto inverse = matrix.inverted();
    if (!inverse) {
        return;
    }
    // Leads from the canvas back to the picture's own pixels: at density 2, the point (3, 4) of
    // the picture is (6, 8) in pixels.
    const Matrix toPixels = inverse->then(Matrix::scaling(picture.density(), picture.density()));
    const PixelRect box =
        PixelRect::enclosing(matrix.mapBounds(picture.rect())).intersected(canvas.pixelRect());
    const Sampler sampler(picture);
    const std::uint32_t opacity = toByte(alpha);
    for (int y = box.y; y < box.bottom(); ++y) {
        std::uint32_t* row = canvas.row(y);
        for (int x = box.x; x < box.right(); ++x) {
            // Pixels are tested at their centres. Unturned and at density 1, canvas pixel 3 gives
            // u = 3.5 and is sampled at 3.
            const auto [u, v] = toPixels.map({x + 0.5, y + 0.5});
            if (u >= 0 && v >= 0 && u < picture.pixelWidth() && v < picture.pixelHeight()) {
                const std::uint32_t pixel =
                    scaled(sampler.at(static_cast<float>(u - 0.5), static_cast<float>(v - 0.5)), opacity);
                // The picture's channels already carry their alpha, so only the canvas is
                // weakened: by an opaque pixel to 0, by a clear one not at all.
                row[x] = pixel + scaled(row[x], 255 - alphaOf(pixel));
            }
        }
    }
}

} // namespace

PictureRenderer::PictureRenderer(Scheduler& scheduler, const Rect& area)
    : ParticleRenderer(scheduler),
      toCanvas_(Matrix::translation(-area.x, -area.y)),
      canvas_(Bitmap::create(area.width, area.height)) {
    // Puts back the offset that `toCanvas_` takes off, so particles appear where their placement
    // says.
    add<Picture>(canvas_)->setPosition(area.x, area.y);
}

void PictureRenderer::show(const std::vector<const Particle*>& particles) {
    canvas_->fill(TRANSPARENT);
    for (const Particle* particle : particles) {
        const Matrix matrix = placementOf(*particle).then(toCanvas_);
        if (particle->rotation == 0) {
            canvas_->draw(colored(*particle), matrix, particle->color.alpha);
        } else {
            stamp(*canvas_, colored(*particle), matrix, particle->color.alpha);
        }
    }
    canvas_->invalidate();
}

const Bitmap& PictureRenderer::colored(const Particle& particle) {
    const Bitmap& picture = *particle.picture;
    const Color color = particle.color;
    if (color.rgb == 0xFFFFFF) {
        return picture;
    }
    // The scratch picture is kept while size and density stay the same. Every pixel is overwritten
    // below, so it needs no clearing.
    if (!scratch_ || scratch_->pixelRect() != picture.pixelRect() ||
        scratch_->density() != picture.density()) {
        scratch_ = std::make_shared<Bitmap>(picture.pixelWidth(), picture.pixelHeight(),
                                            Transparency::Transparent, picture.density());
    }
    // Alpha stays and each colour channel is multiplied: 200 with a factor of 128 gives 200 * 128
    // / 255 = 100.
    std::ranges::transform(picture.pixels(), scratch_->pixels().begin(), [color](std::uint32_t pixel) {
        const auto channel = [pixel](int shift, int factor) {
            return (pixel >> shift & 0xFF) * static_cast<std::uint32_t>(factor) / 255 << shift;
        };
        return (pixel & 0xFF000000) | channel(16, color.red()) | channel(8, color.green()) |
               channel(0, color.blue());
    });
    scratch_->invalidate();
    return *scratch_;
}

} // namespace platform
