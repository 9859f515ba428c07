#pragma once

namespace platform {
class Fonts;
}

namespace host {

class ActionManager;
class AssetLibrary;
class GameConfig;

/// What an overlay's menus are drawn with, and where their actions go.
struct MenuServices {
    platform::Fonts& fonts;
    const GameConfig& config;
    const AssetLibrary& assets;
    ActionManager& actions;
};

} // namespace host
