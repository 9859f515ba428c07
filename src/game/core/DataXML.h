#pragma once

#include "game/core/GameDocument.h"

#include <string>

namespace game {

/// The configuration document: the game's name and size, its options, start values and menus.
class DataXML : public GameDocument {
public:
    /// Its key in the game module.
    static constexpr const char* KEY = "configuration.xml";

    using GameDocument::GameDocument;

    std::string gameName() const { return common::attribute(getConfig("gameName"), "name"); }

    /// Whether `config` holds the element `feature` with `enabled` "true".
    bool isEnabled(const char* feature) const {
        return common::attributeIs(getConfig(feature), "enabled", "true");
    }
};

} // namespace game
