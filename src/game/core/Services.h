#pragma once

#include <memory>

namespace platform {
class Runtime;
}

namespace game {

class ActionManager;
class AssetLibrary;
class DataXML;
class ExternalAPIManager;
class GameData;
class GameState;
class MenuScreenManager;
class MouseEmulator;
class SoundManager;
class StatsManager;
class Utility;

/// What exists once in a running game, handed down by reference. The `Engine` owns it all.
struct Services {
    platform::Runtime& runtime;
    DataXML& configuration;
    GameData& scenes;
    GameState& state;
    Utility& utility;
    ActionManager& actions;
    StatsManager& stats;
    ExternalAPIManager& externalAPI;
    AssetLibrary& assets;
    SoundManager& sound;

    /// The emulated pointer; null unless the configuration enables it. It is made just after the first menus,
    /// so ask the configuration (`isEnabled("mouseEmulation")`) whether there will be one.
    MouseEmulator* mouseEmulator = nullptr;
    /// The menu manager that was made last.
    std::weak_ptr<MenuScreenManager> lastMenuManager;
    /// Whether an editor hosts the game.
    bool gameInBuilder = false;
};

} // namespace game
