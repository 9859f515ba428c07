/*
 * Keeps the hint meter and the hint count in the game state, refilling the meter bit by bit and
 * refusing payment when it is not full or no hint is left.
 */
#include "game/hiddenObject/level/HintSupply.h"

#include "game/core/GameState.h"
#include "game/hiddenObject/level/LevelClock.h"

#include <algorithm>

namespace game {

namespace {

constexpr double FULL_POWER = 1000;
constexpr double POWER_PER_SECOND = 100;

} // namespace

void HintSupply::recharge() {
    // The cap lets the meter land exactly on full, which the equality tests rely on.
    state_.hintPower =
        std::min(state_.hintPower + POWER_PER_SECOND / LevelClock::CHECKS_PER_SECOND, FULL_POWER);
    state_.hintAvailable = state_.hintPower == FULL_POWER;
}

bool HintSupply::drainMeter() {
    if (state_.hintPower != FULL_POWER) {
        return false;
    }
    state_.hintPower = 0;
    state_.hintAvailable = "false";
    return true;
}

bool HintSupply::takeOne() {
    if (!(state_.hintsLeft > 0)) {
        return false;
    }
    state_.hintsLeft -= 1;
    return true;
}

} // namespace game
