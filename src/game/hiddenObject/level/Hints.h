#pragma once

namespace game {

class Scene;
struct Services;
struct LevelOptions;

/// The hints, and what pays for them: a meter that refills while the clock runs, or a count. Both are game
/// variables, and so last from level to level.
class Hints {
public:
    Hints(Services& services, const Scene& scene) : services_(services), scene_(scene) {}

    /// One tick of the clock.
    void recharge();
    /// Lights an item if the player can pay for it.
    void showHint(const LevelOptions& options);
    /// Lights the first active item, free of charge.
    void revealHint();

private:
    bool drainMeter();
    bool takeOne();

    Services& services_;
    const Scene& scene_;
};

} // namespace game
