#include "platform/particles/ParticleRenderer.h"

#include "platform/display/Bitmap.h"
#include "platform/loop/Scheduler.h"

#include <algorithm>

namespace platform {

namespace {

/// After a stall the effect goes on where it was; one long step would give birth to a clump.
constexpr double LONGEST_STEP = 100;

} // namespace

ParticleRenderer::ParticleRenderer(Scheduler& scheduler) : scheduler_(scheduler) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ParticleRenderer::addEmitter(std::unique_ptr<Emitter> emitter) {
    emitters_.push_back(std::move(emitter));
    if (!frames_.active()) {
        lastFrameTime_ = scheduler_.now();
        frames_ = scheduler_.onFrame([this] { advance(); });
    }
    showParticles();
}

Matrix ParticleRenderer::placementOf(const Particle& particle) {
    return Matrix::translation(-particle.picture->width() / 2, -particle.picture->height() / 2)
        .then(Matrix::scaling(particle.scale, particle.scale))
        .then(Matrix::rotation(particle.rotation))
        .then(Matrix::translation(particle.position.x, particle.position.y));
}

void ParticleRenderer::advance() {
    const double now = scheduler_.now();
    const double elapsed = std::min(now - lastFrameTime_, LONGEST_STEP);
    lastFrameTime_ = now;
    for (const auto& emitter : emitters_) {
        emitter->update(elapsed);
    }
    showParticles();
}

void ParticleRenderer::showParticles() {
    std::vector<const Particle*> particles;
    for (const auto& emitter : emitters_) {
        for (const Particle& particle : emitter->particles()) {
            if (particle.picture) {
                particles.push_back(&particle);
            }
        }
    }
    show(particles);
}

} // namespace platform
