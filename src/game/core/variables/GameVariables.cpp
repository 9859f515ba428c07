/*
 * Declares the variables that only markup can reach and resets those that belong to a single
 * level. The constructor walks two tables, MARKUP_VARIABLES and LEVEL_COUNTERS, and passes each
 * entry to `declare`, which fixes the name's kind and start value in the store. From then on a
 * write by name is converted to that kind. `setDefaults` goes through LEVEL_COUNTERS again, so
 * both methods share one list of counters.
 */
#include "game/core/variables/GameVariables.h"

namespace game {

namespace {

using enum GameValue::Kind;

// The start value is written as text whatever the kind, and `declare` converts it: {"maxLevels",
// Number, "1"} ends up holding the number 1.
struct Declaration {
    const char* name;
    GameValue::Kind kind;
    const char* start = nullptr;
};

// No code uses these, but markup may, and relies on their kinds and start values.
constexpr Declaration MARKUP_VARIABLES[] = {
    {"hostPath", Text},
    {"hintsOn", Text, "true"},
    {"highScoresStatus", Text, "High Score Status: Waiting"},
    {"text1", Text, "false"},
    {"text2", Text, "false"},
    {"text3", Text, "false"},
    {"text4", Text, "false"},
    {"text5", Text, "false"},
    {"showAltWinBox", Text, "true"},
    {"playCount", Number, "0"},
    {"bubbleRevealed", Text, "false"},
    {"matchClick", Text, "true"},
    {"dragTolerance", Text, "20"},
    {"disableSceneTransitions", Text, "false"},
    {"controlMode", Text, "mouse"},
    {"showNext", Text, "false"},
    {"totalLevelDifferences", Number},
    {"currentLevelDifferenceCount", Number},
    {"survivalTimeLeft", Number},
    {"uniqueCards", Number},
    {"totalScore", Number},
    {"cardsLeftToPick", Number},
    {"sceneOrder", Text},
    {"smallHint", Text},
    {"mediumHint", Text},
    {"bigHint", Text},
    {"nextSceneNumber", Number},
    {"customMessage", Text},
    {"overrideFindCount", Text},
    {"overrideDisplayCount", Text},
    {"pageNumberProgress", Text},
    {"story", Text},
    {"defaultHideTransition", Text},
    {"fullScreenDisabled", Text},
    {"showHelp", Text},
    {"skipSceneOnCompleteActionEvents", Text},
    {"toggleNext", Text},
    {"noMoreMoves", Text, "false"},
    {"mahjongTileMultiplier", Number, "0"},
    {"nextLevelReady", Text, "false"},
    {"memorizeState", Text, "true"},
    {"placementState", Text, "false"},
    {"showNextLevel", Text, "false"},
    {"sceneDelayTime", Text, "0"},
    {"showingBonusSequence", Text, "false"},
    {"answeringBonusSequence", Text, "false"},
    {"showNextItem", Text, "false"},
    {"maxLevels", Number, "1"},
    {"lightPowerOn", Text, "false"},
    {"darkPowerOn", Text, "false"},
    {"extra2Picks", Text, "false"},
    {"rollingPicksOn", Text, "false"},
    {"cardsPerLevel", Number, "1"},
    {"currentLevelName", Text, "boots1"},
    {"showQuitOverlay", Text, "false"},
    {"allSoundsOn", Text, "true"},
    {"loggedIn", Text, ""},
    {"wasFullScreen", Text, ""},
    {"gamerpoints", Text, "0"},
    {"difficultyMode", Text, "normal"},
    {"customNextSceneFlag", Boolean},
    {"hint1Power", Text, "500"},
    {"hint2Power", Text, "1000"},
    {"hint3Power", Text, "2000"},
    {"popupTextX", Number, "0"},
    {"popupTextY", Number, "0"},
    {"currentSceneName", Text, "Waiting..."},
    {"bTest", Text, "false"},
    {"previousMenu", Text, ""},
    {"clickTolerance", Text, "0"},
    {"difficultyLevel", Integer, "0"},
    {"timeAllowed", Integer, "120"},
    {"secondsLeft", Integer, "20"},
};

// A name added here is both declared as a Number and zeroed by `setDefaults`. Declaring alone
// gives it no start value of its own.
constexpr const char* LEVEL_COUNTERS[] = {"differencesNeededToAdvance",
                                          "level",
                                          "missedClicks",
                                          "smallHintsUsed",
                                          "mediumHintsUsed",
                                          "largeHintsUsed"};

} // namespace

GameVariables::GameVariables() {
    for (const auto& [name, kind, start] : MARKUP_VARIABLES) {
        // A null `start` stands for no value, so it must not reach the constructor that takes a
        // text. An absent value is converted to the kind instead.
        declare(name, kind, start ? GameValue(start) : GameValue());
    }
    for (const char* name : LEVEL_COUNTERS) {
        declare(name, Number, {});
    }
}

// Touches only the names written here; others such as `score` and `currentLevel` keep their
// values.
void GameVariables::setDefaults() {
    for (const char* name : LEVEL_COUNTERS) {
        set(name, 0);
    }
    set("showNext", "false");
    // The same number as the field's start value in the header, so a different full charge has to
    // be changed in both places.
    hintPower = 1000;
}

} // namespace game
