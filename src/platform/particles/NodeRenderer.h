#pragma once

#include "platform/particles/ParticleRenderer.h"

namespace platform {

/// Shows each particle as a picture node of its own, wherever it goes.
class NodeRenderer final : public ParticleRenderer {
public:
    explicit NodeRenderer(Scheduler& scheduler) : ParticleRenderer(scheduler) {}

private:
    void show(const std::vector<const Particle*>& particles) override;
};

} // namespace platform
