#pragma once

#include "common/Xml.h"
#include "platform/display/Geometry.h"

#include <optional>

namespace game {

enum class PlayMode {
    Standard,  ///< One round of a set number of items.
    Train,     ///< Every item, one at a time, each lit.
    FindAll,   ///< One round of every item.
    GroupFind, ///< Round after round of the items of one group, without a list.
};

/// The rules that the hosting menu item sets for a level.
struct LevelOptions {
    static LevelOptions read(common::XmlElement item);

    PlayMode mode = PlayMode::Standard;
    bool useTimer = true;
    bool useBonus = true;
    bool timeBonusOnly = false;
    bool timedHints = false; ///< Hints take a full meter rather than one of a count.
    bool startTime = true;   ///< Off, the clock waits for the action "startGameTimer".
    bool listsWords = false; ///< Words need wider cells in the bonus rounds.
    std::optional<platform::Size> size;
};

} // namespace game
