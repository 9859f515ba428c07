/*
 * Gives code typed access to named variables of the store, while markup reaches the same values by
 * name. Each field is built from the store, its name and, for many, a start value. The fields are
 * initialised in the order they are declared, after the base store and before the constructor body
 * adds the names from the tables. Because they are declared names, `clear` does not remove them
 * and `save` leaves them out of its snapshot.
 */
#pragma once

#include "game/core/variables/DeclaredVariable.h"
#include "game/core/variables/VariableStore.h"

namespace game {

/// The store with the game's declared variables. Those that code uses are fields; those that only markup can
/// reach are a table in the source file.
class GameVariables : public VariableStore {
public:
    // The body only adds the names that have no field; the fields are already initialised when it
    // runs.
    GameVariables();

    /// Zeroes the counters of a level and recharges the hint.
    void setDefaults();

    // Saved progress.
    NumberVariable highestSceneReached{*this, "highestSceneReached", 0};
    // A flag of this type is the text "true" or "false" and is tested with `isTrue()`, as
    // `checkLevelAds` does with `showLevelAds`. The BooleanVariable fields take a real bool.
    TextVariable hardModeUnlocked{*this, "hardModeUnlocked", "false"};
    NumberVariable savedLevel{*this, "savedLevel"};
    NumberVariable savedHints{*this, "savedHints"};
    NumberVariable highestLevel{*this, "highestLevel", 0};
    TextVariable currentMode{*this, "currentMode"};
    TextVariable casualMode{*this, "casualMode", "false"};
    TextVariable challengeMode{*this, "challengeMode", "false"};
    NumberVariable itemsToMemorizePerLevel{*this, "itemsToMemorizePerLevel", 3};
    TextVariable matchingMode{*this, "matchingMode", "false"};
    TextVariable matchingPreview{*this, "matchingPreview", "true"};
    TextVariable useFiltersAndTools{*this, "useFiltersAndTools", "true"};
    TextVariable useMagnifying{*this, "useMagnifying", "true"};
    TextVariable wordMode{*this, "wordMode", "true"};
    TextVariable pictureModeLocked{*this, "pictureModeLocked", "false"};
    TextVariable silhouetteModeLocked{*this, "silhouetteModeLocked", "false"};
    TextVariable wordModeLocked{*this, "wordModeLocked", "false"};

    // Levels, score, hints and clock.
    NumberVariable currentLevel{*this, "currentLevel", 0};
    NumberVariable totalScenes{*this, "totalScenes"};
    NumberVariable displayPageNumber{*this, "displayPageNumber"};
    // Goes to the host in two ways: `autoSubmitScore` passes the number as it is,
    // `submitLeaderboardScore` first makes a 32-bit integer of it.
    NumberVariable score{*this, "score"};
    NumberVariable timeLeft{*this, "timeLeft"};
    NumberVariable hintsLeft{*this, "hintsLeft"};
    // `setDefaults` writes the same 1000, so after a reset the charge is again what it was at the
    // start.
    NumberVariable hintPower{*this, "hintPower", 1000};
    TextVariable hintAvailable{*this, "hintAvailable", "true"};
    NumberVariable itemsLeft{*this, "itemsLeft"};
    NumberVariable itemsToFindPerLevel{*this, "itemsToFindPerLevel", 9};
    TextVariable gameInProgress{*this, "gameInProgress", "false"};
    TextVariable gamePaused{*this, "gamePaused", "false"};
    TextVariable loadingNextLevel{*this, "loadingNextLevel", "false"};
    TextVariable previousMode{*this, "previousMode"};
    NumberVariable comboPower{*this, "comboPower", 1};
    TextVariable showBonusRoundMessage{*this, "showBonusRoundMessage", "false"};
    TextVariable roundText{*this, "roundText", "!"};
    NumberVariable comboMult{*this, "comboMult", 1};
    NumberVariable timeSpeedGrowth{*this, "timeSpeedGrowth", 4};
    NumberVariable scoreMultiplierGrowth{*this, "scoreMultiplierGrowth", 2};

    // Options of the play.
    TextVariable colorMode{*this, "colorMode", "false"};
    TextVariable scrambleMode{*this, "scrambleMode", "false"};
    TextVariable useZoom{*this, "useZoom", "false"};
    NumberVariable fontScale{*this, "fontScale", 1};
    TextVariable simpleTextOverlays{*this, "simpleTextOverlays", "false"};
    TextVariable showAlternateDisplayItems{*this, "showAlternateDisplayItems", "false"};
    // Set to "false" when the host reports ready, so a value written before that does not last.
    TextVariable cheatsOn{*this, "cheatsOn", "false"};

    // Sound.
    TextVariable musicOn{*this, "musicOn", "true"};
    TextVariable soundsOn{*this, "soundsOn", "true"};
    TextVariable musicVolume{*this, "musicVolume", "1"};
    TextVariable currentMusic{*this, "currentMusic", "music"};

    // Screen, menus, loading and start-up.
    TextVariable gameName{*this, "gameName", "gameNameNotDefined"};
    // Has to be known before ExternalTabletAPI is constructed, since its constructor compares the
    // width with 800 to decide whether to shift the game.
    NumberVariable nativeGameWidth{*this, "nativeGameWidth"};
    NumberVariable nativeGameHeight{*this, "nativeGameHeight"};
    TextVariable fullScreenMode{*this, "fullScreenMode", "false"};
    TextVariable menuAppend{*this, "menuAppend", ""};
    TextVariable currentMenuName{*this, "currentMenuName", "startingValue"};
    TextVariable disableMenuTransitions{*this, "disableMenuTransitions", "false"};
    TextVariable menuTransitionTime{*this, "menuTransitionTime", "1"};
    BooleanVariable useCustomTransition{*this, "useCustomTransition"};
    BooleanVariable useCustomTransitionTime{*this, "useCustomTransitionTime"};
    TextVariable transitionToUse{*this, "transitionToUse", "crossFase"};
    NumberVariable customTransitionTime{*this, "customTransitionTime", 1};
    TextVariable skipTextResize{*this, "skipTextResize", "false"};
    TextVariable skipTranslations{*this, "skipTranslations", "false"};
    TextVariable host{*this, "host"};
    TextVariable fullPath{*this, "fullPath"};
    NumberVariable loadingPercent{*this, "loadingPercent"};
    NumberVariable swfLoadingPercent{*this, "swfLoadingPercent", 1};
    TextVariable externalAssetDownloadPercent{*this, "externalAssetDownloadPercent"};
    TextVariable gameReady{*this, "gameReady", "false"};
    TextVariable useExternalSceneData{*this, "useExternalSceneData", "false"};
    // Starts true; the constructor of ExternalTabletAPI sets it to false, because there the host
    // does the scaling.
    BooleanVariable allowResize{*this, "allowResize", true};
    BooleanVariable mobileApp{*this, "mobileApp"};
    NumberVariable orgFrameRate{*this, "orgFrameRate"};

    // The bridge to the host.
    TextVariable showStartAd{*this, "showStartAd"};
    // Unless this is "true", `checkLevelAds` returns before it looks at the advert rate.
    TextVariable showLevelAds{*this, "showLevelAds", "false"};
    // Counted from 0: `checkLevelAds` adds 1 before it divides by the advert rate. The back button
    // puts it back to 0 on its way to the main menu.
    NumberVariable currentScene{*this, "currentScene", 0};
    // The back button compares this with "root" and "survival"; with any other text it resets the
    // scene and shows the main menu.
    TextVariable currentMenuScreen{*this, "currentMenuScreen"};
    BooleanVariable gameRunning{*this, "gameRunning"};
    // Keeps this start text until the host is ready, then takes the host's name, which is copied
    // again at each profile change.
    TextVariable playerName{*this, "playerName", "playerName"};
};

} // namespace game
