#include "game/qmgameapi/QMGameEvent.h"

#include <fmt/core.h>

namespace game {

std::string QMGameEvent::toString() const {
    // These events travel through no tree, so they are always in the second of three phases: at the target.
    return fmt::format("[QMGameEvent type=\"{}\" bubbles={} cancelable={} eventPhase=2]", type, bubbles,
                       cancelable);
}

} // namespace game
