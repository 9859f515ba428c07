#pragma once

#include "common/Xml.h"

#include <string>

namespace game {

struct Services;

/// What finds are worth in one level, and which misses go unpunished.
class Scorekeeper {
public:
    explicit Scorekeeper(Services& services) : services_(services) {}

    void reset();

    /// 1 until the first bonus round is earned, then one more for each.
    int bonusRoundNumber() const { return bonusRoundNumber_; }
    /// Raises the multiplier, and writes the texts of the round's announcement.
    void earnBonusRound();

    /// Sounds the find of an `item` entry and adds its points to the score; returns the points.
    double scoreFind(common::XmlElement entry);

    /// Uses up a free miss; false when none is left.
    bool forgiveMiss();
    void earnFreeMiss();

    /// Moves a step of the time that is left into the score.
    void convertTime();

private:
    std::string foundSound() const;

    Services& services_;
    int bonusRoundNumber_ = 1;
    double scoreMult_ = 1;
    int freeMissCount_ = 0;
};

} // namespace game
