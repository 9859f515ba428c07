#pragma once

#include "game/transitions/TransitionManager.h"
#include "game/transitions/core/TransitionBase.h"
#include "platform/display/Bitmap.h"

namespace game {

/// The frame clock that the built-in transitions share. Each run draws in a layer of its own, which leaves
/// the manager when the time is up.
class TimedTransition : public TransitionBase {
public:
    using TransitionBase::TransitionBase;

    void run() final;
    void update() final;

protected:
    /// Milliseconds; the manager's transition time unless a transition says otherwise.
    virtual double duration() const;
    /// Fills the empty layer of a new run.
    virtual void prepare(platform::Container& layer) = 0;
    /// Draws the frame for a fraction of the time, 0 to 1.
    virtual void draw(double time) = 0;
    /// Lets go of what `prepare` made: the pictures are as large as the screen.
    virtual void release() = 0;

    TransitionManager& manager() const { return *transitionManager(); }
    const std::shared_ptr<platform::Bitmap>& outgoing() const { return manager().bitmap1(); }
    const std::shared_ptr<platform::Bitmap>& incoming() const { return manager().bitmap2(); }

private:
    double startTime_ = 0;
    double duration_ = 0;
    std::shared_ptr<platform::Container> layer_;
};

} // namespace game
