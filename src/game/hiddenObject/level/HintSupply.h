#pragma once

namespace game {

class GameState;

/// What pays for hints: a meter that refills while the clock runs, or a count. Both are game variables, and
/// so last from level to level.
class HintSupply {
public:
    explicit HintSupply(GameState& state) : state_(state) {}

    /// One tick of the clock.
    void recharge();

    /// These pay for a hint; false when they cannot.
    bool drainMeter();
    bool takeOne();

private:
    GameState& state_;
};

} // namespace game
