#pragma once

// What the targets of the emulated pointer have in common.

namespace platform {
class Node;
}

namespace game {

class EmulatedMouseClickInterface;
struct Services;

/// False when `node` or any of its ancestors is hidden or wholly transparent.
bool isVisible(const platform::Node& node);

/// Gives up the emulated pointer's claim, if `target` holds it.
void releaseClaim(Services& services, const EmulatedMouseClickInterface& target);

} // namespace game
