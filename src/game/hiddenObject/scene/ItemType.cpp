/*
 * Maps the `type` text of an entry to its role by comparing it with four words; a missing or
 * different text falls through to Scenery, which isFindable rejects.
 */
#include "game/hiddenObject/scene/ItemType.h"

#include <utility>

namespace game {

ItemType itemTypeOf(common::XmlElement entry) {
    static constexpr std::pair<std::string_view, ItemType> TYPES[] = {
        {"background", ItemType::Background},
        {"always", ItemType::Always},
        {"feature", ItemType::Feature},
        {"normal", ItemType::Normal},
    };
    for (const auto& [name, type] : TYPES) {
        if (common::attributeIs(entry, "type", name)) {
            return type;
        }
    }
    return ItemType::Scenery;
}

} // namespace game
