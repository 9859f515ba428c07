/*
 * Walks the `level` elements anew at each call, so a replaced document counts at once.
 */
#include "game/core/GameData.h"

#include "common/Numbers.h"

#include <iterator>

namespace game {

int GameData::levelCount() const {
    const auto levels = xml().child("levelOrder").children("level");
    return static_cast<int>(std::distance(levels.begin(), levels.end()));
}

common::XmlElement GameData::level(double number) const {
    for (const common::XmlElement level : xml().child("levelOrder").children("level")) {
        // A `level` without an `id` counts in `levelCount` but cannot be found here.
        if (const auto id = common::findAttribute(level, "id"); id && common::toNumber(*id) == number) {
            return level;
        }
    }
    return {};
}

} // namespace game
