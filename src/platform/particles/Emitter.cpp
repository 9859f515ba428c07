#include "platform/particles/Emitter.h"

namespace platform {

Emitter::Emitter(Random& random, SteadyCounter counter) : random_(random), counter_(counter) {}

void Emitter::addInitializer(ParticleInitializer initializer) {
    initializers_.push_back(std::move(initializer));
}

void Emitter::addAction(ParticleAction action) {
    actions_.push_back(std::move(action));
}

void Emitter::update(double elapsed) {
    for (int due = counter_.count(elapsed); due > 0; --due) {
        Particle& particle = particles_.emplace_back(Particle{.position = position_});
        for (const auto& initialize : initializers_) {
            initialize(particle, random_);
        }
    }
    for (Particle& particle : particles_) {
        for (const auto& act : actions_) {
            act(particle, elapsed / 1000, random_);
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.dead; });
}

void Emitter::runAhead(double duration, int steps) {
    for (int step = 0; step < steps; ++step) {
        update(duration / steps);
    }
}

} // namespace platform
