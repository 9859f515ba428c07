#pragma once

#include "game/core/GameDocument.h"

namespace game {

/// The scene document: each scene's items, and the order of the levels.
class GameData : public GameDocument {
public:
    /// Its key in the game module.
    static constexpr const char* KEY = "scenes.xml";

    using GameDocument::GameDocument;

    /// The number of `level` elements.
    int levelCount() const;
    /// The first `level` element whose `id`, read as a number, is `number`; else an empty element.
    common::XmlElement level(double number) const;
};

} // namespace game
