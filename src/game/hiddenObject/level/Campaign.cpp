/*
 * Carries the player from level to level by reading the level documents and keeping the progress
 * in game variables. `currentLevel` in the game state is the shared position: the lookups, the
 * story and the level actions go by it, and `advance` moves it on. Anything meant for the level
 * just ended therefore has to run before `advance`. Progress is saved at the start of a level and
 * at the end of the game, each time after the variables have been set.
 */
#include "game/hiddenObject/level/Campaign.h"

#include "common/Error.h"
#include "game/core/ActionManager.h"
#include "game/core/DataXML.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"

#include <fmt/format.h>

namespace game {

Campaign::Campaign(Services& services) : services_(services) {
    services.state.totalScenes = services.scenes.levelCount();
}

common::XmlElement Campaign::currentLevel() const {
    const GameData& scenes = services_.scenes;
    const common::XmlElement level = scenes.level(services_.state.currentLevel);
    if (!level) {
        throw common::Error(fmt::format("{} has no level {}", scenes.document().locate(scenes.xml()),
                                        services_.state.currentLevel.text()));
    }
    return level;
}

common::XmlElement Campaign::sceneOf(common::XmlElement level) const {
    const std::string name = common::attribute(level, "name");
    // Level and scene are tied by name and not by position, so several levels can use one scene.
    const common::XmlElement scene = common::findChild(services_.scenes.xml(), "scene", "name", name);
    if (!scene) {
        throw common::Error(fmt::format("{} names the scene \"{}\", which does not exist",
                                        services_.scenes.document().locate(level), name));
    }
    return scene;
}

bool Campaign::runLevelAction(const char* attribute) {
    // Reads from the level that is current at the time of the call, and throws like `currentLevel`
    // when there is none.
    const std::string action = common::attribute(currentLevel(), attribute);
    if (action.empty()) {
        return false;
    }
    services_.actions.doAction(action);
    return true;
}

void Campaign::introduce(common::XmlElement level) {
    const common::XmlElement custom =
        common::findChild(services_.configuration.xml().child("customLevelInformation"), "level", "name",
                          common::attribute(level, "name"));
    if (const std::string variable = common::attribute(custom, "sceneText"); !variable.empty()) {
        tellStory(variable);
    }
    if (const std::string music = common::attribute(custom, "musicAudio"); !music.empty()) {
        // The name is stored first, so that the action finds the new music in place.
        services_.state.currentMusic = music;
        services_.actions.doAction("resumeMusic");
    }
    // This text comes second and replaces one from the custom information, as both end up in
    // `storyText`. For level 2 the variable is "scene2text".
    const std::string variable = fmt::format("scene{}text", services_.state.currentLevel.text());
    if (services_.state.get(variable).isSet()) {
        tellStory(variable);
    }
}

void Campaign::recordLevelStart() {
    GameState& state = services_.state;
    // The mark only rises, so replaying an early level does not take back progress.
    if (state.highestSceneReached < state.currentLevel) {
        state.highestSceneReached = state.currentLevel;
    }
    // Levels count from 0 and pages from 1, so level 0 shows page 1.
    state.displayPageNumber = state.currentLevel + 1;
    state.markLevelEntered();
    // Saved last, so that the values set above are included.
    state.saveProgress();
}

void Campaign::reportLevelEnd() {
    // The placeholder in the achievement's name is handed over as written; it is not filled in
    // here.
    services_.actions.doAction("externalAPICall,checkLevelAds;"
                               "externalAPICall,awardAchievement,level{currentLevel}completed;"
                               "externalAPICall,awardAchievement,levelCompleted");
}

bool Campaign::advance() {
    GameState& state = services_.state;
    state.currentLevel += 1;
    if (state.highestLevel < state.currentLevel) {
        state.highestLevel = state.currentLevel;
    }
    state.displayPageNumber = state.currentLevel + 1;
    // With 10 scenes the last level is 9; moving on from it makes `currentLevel` 10 and returns
    // false. Nothing is saved here.
    return state.currentLevel < state.totalScenes;
}

void Campaign::win() {
    // Must precede `endGame`, which saves; an unlock made afterwards would miss that save.
    unlockNextMode();
    endGame();
    services_.actions.doAction("externalAPICall,naturalWin;showMenu,won");
}

void Campaign::lose() {
    endGame();
    services_.actions.doAction("showMenu,lose");
}

void Campaign::endGame() {
    // Cleared before saving, so that the stored game counts as over.
    services_.state.gameInProgress = "false";
    services_.state.saveProgress();
}

void Campaign::unlockNextMode() {
    GameState& state = services_.state;
    // Story opens picture, picture opens silhouette, and shape opens word. Winning in any other
    // mode unlocks nothing.
    if (state.currentMode == "interface_story") {
        state.pictureModeLocked = "false";
    } else if (state.currentMode == "interface_picture") {
        state.silhouetteModeLocked = "false";
    } else if (state.currentMode == "interface_shape") {
        state.wordModeLocked = "false";
    }
}

void Campaign::tellStory(const std::string& variable) {
    services_.state.set("showStoryText", "true");
    // Stores the content of the variable, not its name.
    services_.state.set("storyText", services_.state.get(variable));
}

} // namespace game
