#pragma once

#include "game/transitions/core/TimedTransition.h"

namespace game {

/// The outgoing picture sinks into black, and the incoming one rises out of it.
class FadeToBlackTransition final : public TimedTransition {
public:
    FadeToBlackTransition() : TimedTransition("Fade-thru-Black") {}

private:
    void prepare(platform::Container& layer) override;
    void draw(double time) override;
    void release() override;

    std::shared_ptr<platform::Bitmap> base_;
};

} // namespace game
