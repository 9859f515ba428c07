#pragma once

#include "platform/display/Container.h"
#include "platform/particles/Emitter.h"

namespace platform {

class Scheduler;

/// A node that owns emitters, moves them on with each frame and shows their particles. It takes no input.
class ParticleRenderer : public Container {
public:
    /// Starts `emitter`, which runs until `stop` or for as long as the renderer lives.
    void addEmitter(std::unique_ptr<Emitter> emitter);
    const std::vector<std::unique_ptr<Emitter>>& emitters() const { return emitters_; }

    /// Freezes the particles where they are.
    void stop() { frames_.cancel(); }

protected:
    explicit ParticleRenderer(Scheduler& scheduler);

    /// Shows the particles that have a picture, the first lowest, in place of those shown before.
    virtual void show(const std::vector<const Particle*>& particles) = 0;

    /// From the units of a particle's picture to the renderer's.
    static Matrix placementOf(const Particle& particle);

private:
    void advance();
    void showParticles();

    Scheduler& scheduler_;
    std::vector<std::unique_ptr<Emitter>> emitters_;
    double lastFrameTime_ = 0;
    Connection frames_;
};

} // namespace platform
