#pragma once

#include <string>

namespace game {

class TransitionManager;

/// One way of going from the outgoing picture of a manager to its incoming one. The same object plays every
/// run.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// The name to show to people.
    virtual const std::string& name() const = 0;
    virtual void setTransitionManager(TransitionManager& manager) = 0;

    /// Prepares a run and starts its time.
    virtual void run() = 0;
    /// Draws one frame, or ends the run when its time is up.
    virtual void update() = 0;
};

} // namespace game
