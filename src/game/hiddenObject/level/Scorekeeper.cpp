/*
 * Turns finds and leftover time into points in the shared game state, and keeps the count of free
 * misses. Each bonus round earned raises the multiplier that later finds are scored with, so reset
 * must come before a new level's first find.
 */
#include "game/hiddenObject/level/Scorekeeper.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double FIND_POINTS = 50;
constexpr double POINTS_PER_SECOND = 10;
constexpr int FIRST_FREE_MISSES = 5;
/// Finds give free misses back only up to this many.
constexpr int MOST_EARNED_FREE_MISSES = 4;
constexpr int FOUND_SOUND_COUNT = 10;

} // namespace

void Scorekeeper::reset() {
    bonusRoundNumber_ = 1;
    scoreMult_ = 1;
    freeMissCount_ = FIRST_FREE_MISSES;
}

void Scorekeeper::earnBonusRound() {
    GameState& state = services_.state;
    // The text uses the number before it is raised: the first call writes "!", the second " 2!".
    state.roundText = bonusRoundNumber_ == 1 ? "!" : fmt::format(" {}!", bonusRoundNumber_);
    ++bonusRoundNumber_;
    // Growth compounds: at 1.5 the multiplier goes from 1 to 1.5 to 2.25.
    scoreMult_ *= state.scoreMultiplierGrowth;
    state.comboMult = scoreMult_;
}

double Scorekeeper::scoreFind(common::XmlElement entry) {
    services_.actions.doAction("playSound," + foundSound());

    // NAN marks an entry without points of its own. Points that the entry does set skip the
    // multiplier, but are still doubled in challenge mode.
    double points = common::numberAttribute(entry, "points", NAN);
    if (std::isnan(points)) {
        // Rounds to the nearest ten, halves upwards: a multiplier of 1.5 gives 75, which becomes
        // 80.
        points = 10 * std::floor(FIND_POINTS * scoreMult_ / 10 + 0.5);
    }
    if (services_.state.challengeMode.isTrue()) {
        points *= 2;
    }
    services_.state.score += points;
    return points;
}

bool Scorekeeper::forgiveMiss() {
    if (freeMissCount_ == 0) {
        return false;
    }
    --freeMissCount_;
    return true;
}

void Scorekeeper::earnFreeMiss() {
    // A level starts with 5, above this limit, so finds add nothing until two misses have been
    // forgiven.
    if (freeMissCount_ < MOST_EARNED_FREE_MISSES) {
        ++freeMissCount_;
    }
}

void Scorekeeper::convertTime() {
    GameState& state = services_.state;
    // From 7 seconds the steps are 5, 1 and 1, worth 50, 10 and 10 points. A last fraction pays as
    // a whole second and leaves the time below 0, which LevelClock::display sets back to 0.
    // Nothing here checks for 0, so the caller must stop there.
    const double seconds = state.timeLeft > 5 ? 5 : 1;
    state.timeLeft -= seconds;
    state.score += seconds * POINTS_PER_SECOND;
}

std::string Scorekeeper::foundSound() const {
    const GameValue& soundCount = services_.state.get("useRandomFoundItemSound");
    const double number = soundCount.isSet()
                              ? std::ceil(services_.runtime.random().next() * soundCount.toNumber())
                              : std::min(bonusRoundNumber_, FOUND_SOUND_COUNT);
    return fmt::format("sounds/foundObject{}.mp3", common::toText(number));
}

} // namespace game
