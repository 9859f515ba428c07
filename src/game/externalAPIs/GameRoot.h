#pragma once

#include "platform/display/Container.h"

namespace game {

/// The game's main object, as an adapter sees it.
class GameRoot : public platform::Container {
public:
    /// Whether everything that the preloader waits for has arrived.
    virtual bool gameLoaded() const = 0;
    /// Leaves the preloader for the main screen.
    virtual void startup() = 0;
};

} // namespace game
