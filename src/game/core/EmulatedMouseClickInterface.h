#pragma once

namespace game {

/// Something that the emulated pointer can click.
class EmulatedMouseClickInterface {
public:
    virtual ~EmulatedMouseClickInterface() = default;

    /// A click at a position in the game's design space. Answers whether the target took it.
    virtual bool registerClick(double x, double y) = 0;
};

} // namespace game
