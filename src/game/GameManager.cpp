/*
 * Carries the game from menu to menu and from level to level. begin() builds the menus, registers
 * the named actions and loads the saved game; after that, control comes in mostly through those
 * actions, and the methods often call each other through them too. Entering a scene takes up to
 * three steps, held in `entry_`: wait for its pack, warm up its pictures, show its menu. `entry_`
 * holds one entry at a time, so a newer request replaces the older, while `scenesLoaded_`
 * remembers packs across requests.
 */
#include "game/GameManager.h"

#include "common/Numbers.h"
#include "common/Strings.h"
#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/DataXML.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/assets/PictureWarmup.h"
#include "game/menu/MenuScreenManager.h"
#include "game/menu/pictures/HiddenObjectSceneSelectorItem.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/loop/Log.h"
#include "platform/loop/Scheduler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace game {

namespace {

constexpr double LEVEL_SECONDS = 180;
constexpr double FULL_HINT_POWER = 1000;
constexpr double HINTS_OF_A_NEW_GAME = 6;
constexpr double ITEMS_TO_MEMORIZE = 3;

/// What a new game and a continued one have in common.
void startGame(GameState& state, double level, double hints) {
    state.score = 0;
    state.currentLevel = level;
    // Levels count from 0 and pages from 1, so level 0 shows page 1.
    state.displayPageNumber = level + 1;
    state.timeLeft = LEVEL_SECONDS;
    state.hintPower = FULL_HINT_POWER;
    state.hintAvailable = "true";
    state.hintsLeft = hints;
}

void raiseTo(NumberVariable& variable, double value) {
    // Going back to an earlier level must not lower a record.
    if (variable < value) {
        variable = value;
    }
}

} // namespace

GameManager::GameManager(Services& services) : services_(services) {
    services.state.totalScenes = services.scenes.levelCount();
}

void GameManager::begin() {
    // The menus come before everything else, since both the showMenu action and the call at the
    // end use menus_.
    menus_ = MenuScreenManager::create(services_);
    addChild(menus_);
    registerActions();
    services_.sound.playMusic();
    // The saved values win over the start values, which the preloader has applied since they were first read.
    services_.state.loadPreviousGame();
    // From here a save writes the progress: the saved values stand again over the start values.
    services_.state.markGameBegun();
    showMenu("root");
}

void GameManager::registerActions() {
    using Text = const std::string&;
    ActionManager& actions = services_.actions;
    // The handlers capture `this`, and their registrations are collected in actions_, a member of
    // the same object.
    actions_ += actions.registerAction("showMenu", [this](Text id) { showMenu(id); });
    actions_ += actions.registerAction("toggleMusic", [this] { toggleMusic(); });
    actions_ += actions.registerAction("toggleSounds", [this] { toggleSounds(); });
    actions_ += actions.registerAction("toggleFullScreen", [this] { toggleFullScreen(); });
    actions_ += actions.registerAction("newGame", [this] { newGame(); });
    actions_ += actions.registerAction("stopMusic", [this] { services_.sound.stopMusic(); });
    actions_ += actions.registerAction("stopSounds", [this] { services_.sound.stopSounds(); });
    actions_ += actions.registerAction("resumeMusic", [this] { resumeMusic(); });
    actions_ += actions.registerAction("endGame", [this] { endGame(); });
    actions_ += actions.registerAction("continueGame", [this] { continueGame(); });
    actions_ += actions.registerAction("toggleCasualMode", [this] { toggleCasualMode(); });
    actions_ +=
        actions.registerAction("showScene", [this](Text scene, Text menu) { showScene(scene, menu); });
    // Arguments arrive as text. toNumber wants the whole of it to be a number: "3" is level 3, an
    // empty text is level 0 and "3a" is NaN.
    actions_ += actions.registerAction(
        "showSceneNum", [this](Text level, Text menu) { showSceneNum(common::toNumber(level), menu); });
    actions_ += actions.registerAction("pauseGame", [this] { setPlay(Play::Paused); });
    actions_ += actions.registerAction("resumeGameButton", [this] { setPlay(Play::Running); });
    actions_ += actions.registerAction("setScene", [this](Text level) { setScene(common::toNumber(level)); });
}

void GameManager::showMenu(const std::string& id) {
    // The menu is rendered first, because warmAhead starts from the current menu's name.
    menus_->renderMenu(id);
    warmAhead();
}

void GameManager::warmAhead() {
    platform::Scheduler& scheduler = services_.runtime.scheduler();
    // The screen just built has taken what it shows; the rest is let go of at the end of the turn.
    if (ahead_) {
        // ahead_ is emptied here, so the early return below leaves no warmup of an earlier screen
        // behind.
        scheduler.releaseLater(std::exchange(ahead_, nullptr));
    }
    const common::XmlElement shown = findMenu(services_.state.currentMenuName.text());
    // A screen with the hidden-object item gets no warming ahead.
    if (common::findChild(shown, "item", "id", "hiddenObject")) {
        return;
    }
    std::vector<std::string> pictures;
    addPicturesLedTo(shown, pictures);
    ahead_ = std::make_shared<PictureWarmup>(services_.assets, scheduler, std::move(pictures), nullptr);
}

void GameManager::addPicturesLedTo(common::XmlElement element, std::vector<std::string>& pictures) const {
    for (const char* name : {"action", "action2"}) {
        // For "playSound,a.mp3;showMenu,help" the first command is passed over and the second adds
        // the pictures of the menu "help". A showMenu with more or fewer than one argument is
        // passed over as well.
        for (const std::string& command : common::split(common::attribute(element, name), ';')) {
            const std::vector<std::string> parts = common::split(command, ',');
            if (parts.size() == 2 && parts[0] == "showMenu") {
                std::ranges::copy(picturesOfMenu(services_.utility.replaceText(parts[1])),
                                  std::back_inserter(pictures));
            }
        }
    }
    // Actions may sit at any depth below the menu, so the whole subtree is searched.
    for (const common::XmlElement child : element.children()) {
        addPicturesLedTo(child, pictures);
    }
}

void GameManager::toggleMusic() {
    TextVariable& musicOn = services_.state.musicOn;
    musicOn = !musicOn.isTrue();
    if (musicOn.isTrue()) {
        services_.sound.playMusic();
    } else {
        services_.sound.stopMusic();
    }
}

void GameManager::toggleSounds() {
    TextVariable& soundsOn = services_.state.soundsOn;
    soundsOn = !soundsOn.isTrue();
    // Only switching off acts at once; unlike the music, nothing is started when sounds are
    // switched on.
    if (!soundsOn.isTrue()) {
        services_.sound.stopSounds();
    }
}

void GameManager::toggleFullScreen() {
    const bool fullScreen = !services_.state.fullScreenMode.isTrue();
    // The stage is switched before the state records the mode.
    services_.runtime.stage().setFullScreen(fullScreen);
    services_.state.fullScreenMode = fullScreen;
}

void GameManager::toggleCasualMode() {
    services_.state.casualMode = !services_.state.casualMode.isTrue();
}

void GameManager::resumeMusic() {
    // Resuming respects the player's setting: music that was switched off stays off.
    if (services_.state.musicOn.isTrue()) {
        services_.sound.playMusic();
    }
}

void GameManager::newGame() {
    GameState& state = services_.state;
    startGame(state, 0, HINTS_OF_A_NEW_GAME);
    state.itemsToMemorizePerLevel = ITEMS_TO_MEMORIZE;
    state.previousMode = state.currentMode.value();
    state.totalScenes = services_.scenes.levelCount();
    state.comboPower = 0;
    services_.actions.doAction("playSound,sounds/startGame.mp3");
    // The game is in progress only once all the rest is set, its start sound included.
    state.gameInProgress = "true";
}

void GameManager::continueGame() {
    GameState& state = services_.state;
    // NaN stands for no saved level, and a new game begins instead.
    if (std::isnan(state.savedLevel.number())) {
        newGame();
    } else if (state.savedLevel >= state.totalScenes || findLevel(state.savedLevel)) {
        // A saved level at or past the last is accepted without a look-up, as showSceneNum answers
        // it with the "won" menu: with 10 scenes, a saved 10 means that all were finished. Below
        // that the level must exist, or nothing changes at all.
        startGame(state, state.savedLevel, state.savedHints);
        state.gameInProgress = "true";
    } else {
        return;
    }
    services_.actions.doAction("showSceneNum,{currentLevel},{currentMode}");
}

void GameManager::endGame() {
    services_.state.gameInProgress = "false";
    // Runs ahead of saveProgress below, so what this action sets at once is already in the state
    // when it is saved.
    runVariable("onEndGameAction");
    services_.sound.stopLoop();
    services_.actions.doAction("showMenu,won");
    services_.state.saveProgress();
    services_.actions.doAction("gameLevelEndGame");
}

void GameManager::setPlay(Play play) {
    const bool paused = play == Play::Paused;
    services_.actions.doAction(paused ? "pauseSingleSound" : "resumeSingleSound");
    services_.state.gamePaused = paused;
    services_.actions.doAction(paused ? "gameLevelPauseGame" : "gameLevelResumeGame");
    // Sounds and gamePaused follow every call, but the markup's own pause and resume actions run
    // only while a game is in progress.
    if (services_.state.gameInProgress.isTrue()) {
        runVariable(paused ? "onPauseAction" : "onResumeAction");
    }
}

void GameManager::runVariable(const char* name) {
    if (const GameValue& action = services_.state.get(name); action.isSet()) {
        services_.actions.doAction(action.toText());
    }
}

void GameManager::setScene(double number) {
    // The level has to exist before anything is changed; otherwise only findLevel's error is
    // logged.
    const common::XmlElement level = findLevel(number);
    if (!level) {
        return;
    }
    services_.state.currentLevel = number;
    // The play runs it again as the level starts, and markup is written for that.
    if (const auto action = common::findAttribute(level, "onEnterAction")) {
        services_.actions.doAction(*action);
    }
    // Sets currentLevel again and also raises the records, which this method leaves to it.
    showSceneNum(number, services_.state.currentMode.text());
}

void GameManager::showSceneNum(double number, const std::string& menu) {
    GameState& state = services_.state;
    // With 10 scenes the numbers 0 to 9 are levels, and 10 or more means the game is won.
    // currentLevel keeps the number past the end, whereas an unknown level below it leaves the
    // state alone.
    if (number >= state.totalScenes) {
        state.currentLevel = number;
        services_.actions.doAction("showMenu,won");
    } else if (const common::XmlElement level = findLevel(number)) {
        state.currentLevel = number;
        raiseTo(state.highestLevel, number);
        raiseTo(state.highestSceneReached, number);
        showScene(common::attribute(level, "name"), menu);
    }
}

common::XmlElement GameManager::findLevel(double number) const {
    // A missing level is logged here, so callers need only test the result.
    const common::XmlElement level = services_.scenes.level(number);
    if (!level) {
        services_.runtime.log().error(fmt::format("No level has the number {}.", common::toText(number)));
    }
    return level;
}

void GameManager::showScene(const std::string& scene, const std::string& menu) {
    // Stays "true" until enterScene or a failed load puts it back.
    services_.state.loadingNextLevel = "true";
    const auto known = scenesLoaded_.find(scene);
    if (services_.state.get("singleFile").isTrue() ||
        (known != scenesLoaded_.end() && known->second == Pack::Loaded)) {
        enterScene(menu);
        return;
    }
    leaveEntry();
    // Set before the load starts, because packArrived looks here to learn whether its scene is
    // still wanted.
    entry_ = AwaitingPack{scene, menu};
    // A pack already on its way is not requested again; its arrival finds the new entry.
    if (known == scenesLoaded_.end()) {
        loadPack(scene);
    }
}

void GameManager::loadPack(const std::string& scene) {
    // Marked before the request, so that asking again meanwhile does not start a second load.
    scenesLoaded_[scene] = Pack::Loading;
    services_.assets.loadAssetModule(AssetLibrary::packFile(scene),
                                     [this, scene](AssetLibrary::Outcome outcome) {
                                         packArrived(scene, outcome == AssetLibrary::Outcome::Loaded);
                                     });
}

void GameManager::packArrived(const std::string& scene, bool loaded) {
    if (loaded) {
        scenesLoaded_[scene] = Pack::Loaded;
    } else {
        // Forgotten, so that asking again tries again.
        scenesLoaded_.erase(scene);
    }
    // If scene A is asked for and then B while A still loads, the entry names B. A's arrival then
    // only marks its pack, and B is shown when its own arrives.
    auto* awaiting = std::get_if<AwaitingPack>(&entry_);
    if (!awaiting || awaiting->scene != scene) {
        return; // A pack that came earlier than its scene is shown at once when asked for.
    }
    if (loaded) {
        warmUp(std::move(*awaiting));
    } else {
        entry_ = NoScene{};
        services_.state.loadingNextLevel = "false";
    }
}

// Takes the entry by value because the argument comes out of entry_, which is overwritten here
// while its scene and menu are still needed.
void GameManager::warmUp(AwaitingPack awaiting) {
    std::vector<std::string> pictures = picturesOfMenu(awaiting.menu);
    std::ranges::copy(services_.assets.picturesOf(AssetLibrary::packFile(awaiting.scene)),
                      std::back_inserter(pictures));
    entry_ = WarmingUp{
        std::make_shared<PictureWarmup>(services_.assets, services_.runtime.scheduler(), std::move(pictures),
                                        [this, menu = std::move(awaiting.menu)] { enterScene(menu); })};
}

common::XmlElement GameManager::findMenu(const std::string& id) const {
    // The current menuAppend goes in front of the id: with "small_", the id "root" looks for
    // "small_root". An unknown menu gives an empty element, whose pictures are none.
    return common::findChild(services_.configuration.document().root(), "menu", "id",
                             services_.state.menuAppend.text() + id);
}

std::vector<std::string> GameManager::picturesOfMenu(const std::string& id) const {
    std::vector<std::string> keys;
    for (const common::XmlElement item : findMenu(id).children("item")) {
        if (common::attribute(item, "medium") == "bitmap") {
            if (const auto key = common::findAttribute(item, "id")) {
                // Only the id has its variables replaced; src and source are taken as written.
                keys.push_back(services_.utility.replaceText(*key));
            }
            keys.push_back(common::attribute(item, "src"));
            keys.push_back(common::attribute(item, "source"));
        }
        if (common::attribute(item, "type") == "hoSceneSelector") {
            // The selector item names no pictures itself, so one thumbnail key is added for each
            // scene, from 0 up to totalScenes - 1.
            for (int scene = 0; scene < services_.state.totalScenes; ++scene) {
                keys.push_back(HiddenObjectSceneSelectorItem::thumbnailKey(scene));
            }
        }
    }
    return keys;
}

void GameManager::enterScene(const std::string& menu) {
    // When a warmup calls, `menu` refers to the text inside its own callback. It stays valid for
    // the action below only because leaveEntry puts off the release instead of destroying the
    // warmup at once.
    leaveEntry();
    services_.state.loadingNextLevel = "false";
    // From here `currentLevel` and `hintsLeft` are the player's, and a save writes them.
    services_.state.markLevelEntered();
    services_.actions.doAction("showMenu," + menu);
}

void GameManager::leaveEntry() {
    if (auto* warming = std::get_if<WarmingUp>(&entry_)) {
        // It may be what is calling.
        services_.runtime.scheduler().releaseLater(std::move(warming->warmup));
    }
    // A pack that was awaited goes on loading; its arrival is still recorded, but no longer opens
    // a scene.
    entry_ = NoScene{};
}

} // namespace game
