#pragma once

#include "game/transitions/core/ITransition.h"
#include "platform/tween/Easing.h"

#include <utility>

namespace game {

/// A transition that has a name and a manager, and does nothing.
class TransitionBase : public ITransition {
public:
    explicit TransitionBase(std::string transitionName) : transitionName_(std::move(transitionName)) {}

    const std::string& name() const override { return transitionName_; }
    /// Null until the transition is registered with a manager.
    TransitionManager* transitionManager() const { return manager_; }
    void setTransitionManager(TransitionManager& manager) override { manager_ = &manager; }

    void run() override {}
    void update() override {}

    static double cubicInterpolate(double time) { return platform::ease::cubicInOut(time); }
    static double quadInterpolate(double time) { return platform::ease::quadInOut(time); }

private:
    std::string transitionName_;
    TransitionManager* manager_ = nullptr;
};

} // namespace game
