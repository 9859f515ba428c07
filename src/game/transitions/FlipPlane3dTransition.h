#pragma once

#include "game/transitions/core/TimedTransition.h"
#include "platform/display/Picture.h"

namespace game {

/// The picture turns over about its horizontal centre line, and has the incoming one on its back.
class FlipPlane3dTransition final : public TimedTransition {
public:
    FlipPlane3dTransition() : TimedTransition("3d View Flip (Vertical)") {}

private:
    void prepare(platform::Container& layer) override;
    void draw(double time) override;
    void release() override;

    std::shared_ptr<platform::Container> pivot_;
    std::shared_ptr<platform::Picture> face_;
};

} // namespace game
