#include "platform/particles/PictureRenderer.h"

#include "platform/display/Picture.h"

#include <algorithm>

namespace platform {

PictureRenderer::PictureRenderer(Scheduler& scheduler, const Rect& area)
    : ParticleRenderer(scheduler),
      toCanvas_(Matrix::translation(-area.x, -area.y)),
      canvas_(Bitmap::create(area.width, area.height)) {
    add<Picture>(canvas_)->setPosition(area.x, area.y);
}

void PictureRenderer::show(const std::vector<const Particle*>& particles) {
    canvas_->fill(TRANSPARENT);
    for (const Particle* particle : particles) {
        canvas_->draw(colored(*particle), placementOf(*particle).then(toCanvas_), particle->color.alpha);
    }
}

const Bitmap& PictureRenderer::colored(const Particle& particle) {
    const Bitmap& picture = *particle.picture;
    const Color color = particle.color;
    if (color.rgb == 0xFFFFFF) {
        return picture;
    }
    if (!scratch_ || scratch_->pixelRect() != picture.pixelRect() ||
        scratch_->density() != picture.density()) {
        scratch_ = std::make_shared<Bitmap>(picture.pixelWidth(), picture.pixelHeight(),
                                            Transparency::Transparent, picture.density());
    }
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
