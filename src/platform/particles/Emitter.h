#pragma once

#include "platform/particles/Actions.h"
#include "platform/particles/Initializers.h"
#include "platform/particles/SteadyCounter.h"

#include <vector>

namespace platform {

/// A source of particles. An effect derives from it and adds its initialisers and actions in its constructor;
/// they run in the order in which they were added. A `ParticleRenderer` moves it on and shows it.
class Emitter {
public:
    Emitter(Random& random, SteadyCounter counter);
    virtual ~Emitter() = default;

    /// Where particles are born, in the renderer's units.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }

    void addInitializer(ParticleInitializer initializer);
    void addAction(ParticleAction action);

    /// Lets `elapsed` milliseconds pass in one step.
    void update(double elapsed);
    /// Lets `duration` pass at once, in `steps` equal steps, so that an effect is in full swing when it
    /// shows.
    void runAhead(double duration, int steps);

    /// The oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

private:
    Random& random_;
    SteadyCounter counter_;
    Point position_;
    std::vector<ParticleInitializer> initializers_;
    std::vector<ParticleAction> actions_;
    std::vector<Particle> particles_;
};

} // namespace platform
