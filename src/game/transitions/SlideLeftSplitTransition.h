#pragma once

#include "game/transitions/core/TimedTransition.h"
#include "platform/display/Shape.h"

namespace game {

/// Both halves of the picture slide left, each behind its own window, with a black seam between them.
class SlideLeftSplitTransition final : public TimedTransition {
public:
    SlideLeftSplitTransition() : TimedTransition("Slide-Left (Split)") {}

private:
    double duration() const override { return 2000; }
    void prepare(platform::Container& layer) override;
    void draw(double time) override;
    void release() override;

    std::shared_ptr<platform::Shape> view_;
    std::shared_ptr<platform::Bitmap> leftStrip_;
    std::shared_ptr<platform::Bitmap> rightStrip_;
};

} // namespace game
