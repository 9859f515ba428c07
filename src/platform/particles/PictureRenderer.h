#pragma once

#include "platform/particles/ParticleRenderer.h"

namespace platform {

/// Draws all its particles into one transparent picture; what leaves the picture is not seen.
class PictureRenderer final : public ParticleRenderer {
public:
    PictureRenderer(Scheduler& scheduler, const Rect& area);

private:
    void show(const std::vector<const Particle*>& particles) override;
    /// The particle's picture in the particle's colour; valid until the next call.
    const Bitmap& colored(const Particle& particle);

    Matrix toCanvas_;
    std::shared_ptr<Bitmap> canvas_;
    std::shared_ptr<Bitmap> scratch_;
};

} // namespace platform
