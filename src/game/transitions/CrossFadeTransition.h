#pragma once

#include "game/transitions/core/TimedTransition.h"
#include "platform/display/Picture.h"

namespace game {

/// The outgoing picture fades out over the incoming one.
class CrossFadeTransition : public TimedTransition {
public:
    explicit CrossFadeTransition(std::string name = "Cross-Fade") : TimedTransition(std::move(name)) {}

protected:
    void prepare(platform::Container& layer) override;
    void draw(double time) override;
    void release() override;

    /// The node that shows the blend.
    const std::shared_ptr<platform::Picture>& base() const { return base_; }

private:
    std::shared_ptr<platform::Picture> base_;
};

} // namespace game
