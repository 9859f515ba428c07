/*
 * Judges visibility by walking up through a node's parents, and clears the emulator's claim on
 * behalf of its holder.
 */
#include "game/menu/items/EmulatedClicks.h"

#include "game/core/MouseEmulator.h"
#include "game/core/Services.h"

namespace game {

bool isVisible(const platform::Node& node) {
    for (const platform::Node* link = &node; link != nullptr; link = link->parent()) {
        if (!link->visible() || link->alpha() == 0) {
            return false;
        }
    }
    return true;
}

void releaseClaim(Services& services, const EmulatedMouseClickInterface& target) {
    MouseEmulator* emulator = services.mouseEmulator;
    // Compared by address, so a late release cannot drop a claim that another target holds.
    if (emulator != nullptr && emulator->activeButton.get() == &target) {
        emulator->activeButton.reset();
    }
}

} // namespace game
