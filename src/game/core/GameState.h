#pragma once

#include "common/Xml.h"
#include "game/core/variables/GameVariables.h"
#include "platform/loop/Signal.h"

#include <string>

namespace platform {
class Runtime;
}

namespace game {

class ActionManager;
class DataXML;

/// The game's one store of named values, and the keeper of the saved progress.
///
///     state.score += 100;                        // a declared variable, as a field
///     if (state.casualMode.isTrue()) { ... }
///     state.set("showStoryText", "true");        // any variable, by name
///     if (state.get("testMode").isTrue()) { ... }
class GameState : public GameVariables {
public:
    explicit GameState(platform::Runtime& runtime);

    /// Registers "setVar", "restoreMode" and "toggleVar", takes the game's name and reads the saved progress.
    void init(ActionManager& actions, const DataXML& configuration);

    /// Sets the variable of each `gameVar` child of `list`, in order.
    void applyGameVars(common::XmlElement list);

    void loadPreviousGame();
    /// Writes the saved progress. It never throws for a record that cannot be written: that is reported.
    void saveProgress();

    /// Until this is called the start values stand over the saved ones, so a save writes nothing.
    void markGameBegun() { gameBegun_ = true; }
    /// Until this is called `currentLevel` and `hintsLeft` tell nothing of the player, so a save keeps the
    /// level and the hints that were loaded.
    void markLevelEntered() { levelEntered_ = true; }

    /// Emitted by each save, with the progress as the text of an element `saveGame`.
    platform::Signal<const std::string&> saving;

    /// Switches a variable off when it is on, else on, as a flag; a declared variable keeps its kind.
    void toggle(const std::string& name);

private:
    std::string recordName() const;

    platform::Runtime& runtime_;
    bool gameBegun_ = false;
    bool levelEntered_ = false;
    /// What the last save that failed was told, so that a failure that stays is reported once.
    std::string saveFailure_;
    platform::Connections actions_;
};

} // namespace game
