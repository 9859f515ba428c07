#pragma once

#include "common/Xml.h"

namespace game {

struct Services;

/// The run of levels as the documents give it: which scene, story and music belong to the current level, and
/// what follows it.
class Campaign {
public:
    /// Counts the levels into the game variable `totalScenes`.
    explicit Campaign(Services& services);

    /// The `level` element of the game variable `currentLevel`. Throws when there is none.
    common::XmlElement currentLevel() const;
    /// Throws when the document has no scene of the level's name.
    common::XmlElement sceneOf(common::XmlElement level) const;

    /// Runs the action string in that attribute of the current level; false when it has none.
    bool runLevelAction(const char* attribute);
    /// Offers the level's story text to the menus, and starts its music.
    void introduce(common::XmlElement level);
    /// Notes how far the player has come, and saves it.
    void recordLevelStart();
    /// Lets the host show its advert and award the achievements.
    void reportLevelEnd();
    /// Makes the next level the current one; false when that was the last.
    bool advance();

    /// These end the game, save it and show their menu. A win unlocks the mode that follows the one played.
    void win();
    void lose();

private:
    void unlockNextMode();
    void endGame();
    void tellStory(const std::string& variable);

    Services& services_;
};

} // namespace game
