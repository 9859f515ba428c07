#pragma once

#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/DataXML.h"
#include "game/core/ExternalAPIManager.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "game/core/StatsManager.h"
#include "game/core/Utility.h"

namespace game {

/// Owns the services of one run of the game.
///
/// They all exist from the start, but answer no action until their `registerActions` (the variables' `init`)
/// is called: markup can tell how far the start-up has come by what answers.
class Engine {
public:
    Engine(platform::Runtime& runtime, common::XmlDocument configuration, common::XmlDocument scenes);
    ~Engine();

    Services& services() { return services_; }

private:
    Services services_;
    DataXML configuration_;
    GameData scenes_;
    GameState state_;
    Utility utility_;
    ActionManager actions_;
    StatsManager stats_;
    ExternalAPIManager externalAPI_;
    AssetLibrary assets_;
    SoundManager sound_;
};

} // namespace game
