/*
 * Pays for a hint from the meter or the count, then plays a sound and lights an item. `recharge`
 * fills the meter tick by tick, and `showHint` goes on to `revealHint` once a payment succeeds.
 */
#include "game/hiddenObject/level/Hints.h"

#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/hiddenObject/level/LevelClock.h"
#include "game/hiddenObject/level/LevelOptions.h"
#include "game/hiddenObject/scene/HiddenObjectItem.h"
#include "game/hiddenObject/scene/Scene.h"

#include <algorithm>

namespace game {

namespace {

constexpr double FULL_POWER = 1000;
constexpr double POWER_PER_TICK = 100 / LevelClock::CHECKS_PER_SECOND;

} // namespace

void Hints::recharge() {
    GameState& state = services_.state;
    // Capped so that a full meter equals `FULL_POWER` exactly, as `drainMeter` demands.
    state.hintPower = std::min(state.hintPower + POWER_PER_TICK, FULL_POWER);
    state.hintAvailable = state.hintPower == FULL_POWER;
}

void Hints::showHint(const LevelOptions& options) {
    const bool byMeter = options.timedHints || services_.state.casualMode.isTrue();
    // One source pays, with no fallback: a half-full meter refuses the hint even if `hintsLeft` is
    // above 0.
    if (byMeter ? drainMeter() : takeOne()) {
        revealHint();
    }
}

void Hints::revealHint() {
    services_.actions.doAction("playSound,sounds/hintReveal.mp3");
    // With no active item, the sound plays alone.
    if (HiddenObjectItem* item = scene_.firstActiveItem()) {
        item->showHint();
    }
}

bool Hints::drainMeter() {
    GameState& state = services_.state;
    if (state.hintPower != FULL_POWER) {
        return false;
    }
    state.hintPower = 0;
    state.hintAvailable = "false";
    return true;
}

bool Hints::takeOne() {
    GameState& state = services_.state;
    if (!(state.hintsLeft > 0)) {
        return false;
    }
    state.hintsLeft -= 1;
    return true;
}

} // namespace game
