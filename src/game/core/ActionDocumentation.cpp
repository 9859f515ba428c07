/*
 * Keeps a fixed table of the game's actions and turns it into a map that can be sent as JSON.
 * `actionDocumentation` goes through the rows and files each under its action's name, while
 * `listOf` cuts the columns that hold several entries. The table is text only: nothing here
 * compares it with the handlers that are really registered, so a change to an action has to be
 * made here by hand too. `ActionManager::generateReport` adds its log to the result.
 */
#include "game/core/ActionDocumentation.h"

#include "common/Strings.h"

namespace game {

namespace {

/// The lists are separated by ",".
struct Row {
    // Becomes the key in the map, so it has to be unique: a second row of the same name would
    // replace the first.
    const char* name;
    // Entries of the form "name:Type" in the order the action takes them, with " = " before a
    // default value. Empty for an action that takes none.
    const char* arguments;
    // Entries of the form "Class.method". "resumeMusic" has two, one for each class that answers
    // it.
    const char* targets;
    // Kept as one text and never split, so it may contain commas, as that of "muteTest" does.
    const char* description;
};

// clang-format off
constexpr Row ROWS[] = {
    {"setVar", "name:String,value:String", "GameState.set", "Writes a game variable."},
    {"toggleVar", "name:String", "GameState.toggle", "Flips a flag."},
    {"restoreMode", "", "GameState.init", "Brings back the mode of the last new game."},
    {"continue", "", "Preloader.startup", "Leaves the preloader."},
    {"recordStat", "name:String,group:String = default", "StatsManager.customMetric", "Records a metric."},
    {"openURL", "address:String,source:String = undefined", "ExternalAPIManager.openURL", "Opens a link."},
    {"externalAPICall", "name:String,argument:String = undefined", "ExternalAPIManager.doAction",
     "Hands a command to every adapter."},
    {"externalInterfaceCall", "function:String", "ExternalAPIManager.externalInterfaceCall",
     "Calls the hosting page with up to three arguments."},
    {"updateFilters", "", "MenuItemBase.updateFilters", "Applies each menu item's filters again."},
    {"setCursorPosition", "x:Number,y:Number", "MouseEmulator.moveTo", "Moves the emulated pointer."},
    {"playSound", "key:String", "SoundManager.playSound", "Plays an effect."},
    {"playSoundSingleChannel", "key:String", "SoundManager.playSingleSound", "Plays a pausable sound."},
    {"stopSingleChannel", "", "SoundManager.stopSingleChannel", "Stops the pausable sound."},
    {"pauseSingleSound", "", "SoundManager.pauseSingleSound", "Pauses the pausable sound."},
    {"resumeSingleSound", "", "SoundManager.resumeSingleSound", "Lets the pausable sound go on."},
    {"playMusic", "key:String", "SoundManager.playMusicAction", "Changes the music."},
    {"resumeMusic", "", "SoundManager.playMusic,GameManager.resumeMusic", "Starts the music again."},
    {"stopMusic", "", "SoundManager.stopMusic", "Stops the music."},
    {"stopSounds", "", "SoundManager.stopSounds", "Stops the ambient loop."},
    {"muteTest", "", "SoundManager.muteTest", "Mutes all sound, or brings it back."},
    {"showMenu", "id:String", "MenuScreenManager.renderMenu", "Shows a screen."},
    {"toggleMusic", "", "GameManager.toggleMusic", "Switches the music on or off."},
    {"toggleSounds", "", "GameManager.toggleSounds", "Switches the effects on or off."},
    {"toggleFullScreen", "", "GameManager.toggleFullScreen", "Enters or leaves full screen."},
    {"toggleCasualMode", "", "GameManager.toggleCasualMode", "Switches play without a clock on or off."},
    {"newGame", "", "GameManager.newGame", "Resets the score and the hints. Follow it with setScene."},
    {"continueGame", "", "GameManager.continueGame", "Goes on from the saved level."},
    {"endGame", "", "GameManager.endGame", "Ends the game and shows the menu \"won\"."},
    {"setScene", "level:Number", "GameManager.setScene", "Enters a level in the current mode."},
    {"showSceneNum", "level:Number,menu:String", "GameManager.showSceneNum", "Shows a level in a menu."},
    {"showScene", "scene:String,menu:String", "GameManager.showScene", "Loads a scene, then shows a menu."},
    {"pauseGame", "", "GameManager.setPlay", "Pauses the level."},
    {"resumeGameButton", "", "GameManager.setPlay", "Lets the level go on."},
};
// clang-format on

platform::Value::List listOf(std::string_view texts) {
    // Gives an action without arguments an empty list, whatever `split` makes of an empty text.
    if (texts.empty()) {
        return {};
    }
    // "x:Number,y:Number" becomes the two entries "x:Number" and "y:Number". A comma inside an
    // entry would cut it in two.
    const std::vector<std::string> fields = common::split(texts, ',');
    return {fields.begin(), fields.end()};
}

} // namespace

platform::Value::Map actionDocumentation() {
    // Made anew on each call, so the caller owns it and can add entries without changing what the
    // next caller gets.
    platform::Value::Map table;
    for (const Row& row : ROWS) {
        table[row.name] = platform::Value::Map{{"arguments", listOf(row.arguments)},
                                               {"description", row.description},
                                               {"targets", listOf(row.targets)}};
    }
    return table;
}

} // namespace game
