#pragma once

#include "common/Xml.h"

namespace game {

/// What the play does with a placed item. Ghosts and unknown types are scenery.
enum class ItemType { Background, Scenery, Always, Feature, Normal };

ItemType itemTypeOf(common::XmlElement entry);

inline bool isFindable(ItemType type) {
    return type == ItemType::Always || type == ItemType::Feature || type == ItemType::Normal;
}

} // namespace game
