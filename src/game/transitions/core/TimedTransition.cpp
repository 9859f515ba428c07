#include "game/transitions/core/TimedTransition.h"

#include "platform/Runtime.h"

#include <cmath>

namespace game {

void TimedTransition::run() {
    startTime_ = manager().runtime().scheduler().now();
    duration_ = std::trunc(duration());
    layer_ = manager().add<platform::Container>();
    prepare(*layer_);
}

void TimedTransition::update() {
    if (!layer_) {
        return;
    }
    const double elapsed = manager().runtime().scheduler().now() - startTime_;
    if (duration_ > 0 && elapsed <= duration_) {
        draw(elapsed / duration_);
        return;
    }
    // All is cleared away first, for a complete handler may start the next run.
    release();
    std::exchange(layer_, nullptr)->removeFromParent();
    manager().complete();
}

double TimedTransition::duration() const {
    return manager().transitionTime() * 1000;
}

} // namespace game
