#pragma once

#include "game/core/Engine.h"
#include "platform/Runtime.h"
#include "platform/System.h"

#include <optional>

namespace durability {

/// The game's variables on a storage folder, with progress that can be told apart by one number.
class SavingGame {
public:
    /// Reads the saved progress, as a start of the game does.
    explicit SavingGame(const std::string& storageFolder);

    /// Saves progress in which every number derives from `generation`. False when that was reported to fail.
    bool save(int generation);

    /// The generation of the progress that was read; none if it was unreadable, missing or a mixture.
    std::optional<int> loadedGeneration();

private:
    platform::System system_;
    platform::Runtime runtime_;
    game::Engine engine_;
    int reports_ = 0;
    platform::Connection reportListener_;
};

} // namespace durability
