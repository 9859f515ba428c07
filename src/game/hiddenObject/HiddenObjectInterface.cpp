/*
 * Plays a level as a state machine. `receiveData()` builds the scene and deals the items, taps go
 * through `mouseClick()` to `itemFound()`, and a finished round reaches `passLevel()`, which picks
 * a bonus round, the turning of time into points, or the end. State changes go through `enter()`,
 * which cancels the step still waiting, and handlers ask `rules()` first, so a late or repeated
 * call can be turned away. The clock's ticks arrive in `updateTimeDisplay()`. Score, time and
 * items left live in the game variables, where menus can read them.
 */
#include "game/hiddenObject/HiddenObjectInterface.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/hiddenObject/scene/HiddenObjectItem.h"
#include "game/hiddenObject/scene/SceneZoom.h"
#include "game/hiddenObject/texts/TextLayer.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

namespace game {

using platform::Point;

namespace {

constexpr double TAP_REACH = 30; ///< On the screen, whatever the zoom.
constexpr double MISS_POINTS = 25;
constexpr double MISS_SECONDS = 5;
constexpr double BONUS_ROUND_SECONDS = 20; ///< A bonus round takes more than this on the clock.
constexpr int FRAMES_AT_ZERO = 29;
constexpr double END_WAIT = 2000;
constexpr platform::Key CHEAT_KEY{'N'};

} // namespace

HiddenObjectInterface::HiddenObjectInterface(Services& services)
    : services_(services),
      variables_(services.state),
      campaign_(services),
      clock_(services, [this] { updateTimeDisplay(); }),
      chooser_(services),
      scorekeeper_(services),
      scene_(std::make_shared<Scene>(services)),
      hints_(services, *scene_) {
    if (variables_.useZoom.isTrue()) {
        zoom_ = add<SceneZoom>(scene_, platform::Size{SCENE_WIDTH, SCENE_HEIGHT});
    } else {
        addChild(scene_);
    }
    const auto popupTexts = std::make_shared<PopupTexts>(services);
    textLayer_ = add<TextLayer>(services, popupTexts);
    itemFindDisplay_ = std::make_shared<HiddenObjectFindTheseDisplay>(services, popupTexts);
    services.assets.registerGameElement("itemList", itemFindDisplay_);
    registerActions();
    listenForInput();
}

void HiddenObjectInterface::registerActions() {
    // Wraps a handler so that its action is ignored while the controller is not on the stage.
    const auto whileOnStage = [this](std::string_view name, std::function<void()> handler) {
        listeners_ += services_.actions.registerAction(name, [this, handler = std::move(handler)] {
            if (stage()) {
                handler();
            }
        });
    };
    whileOnStage("showHint", [this] { hints_.showHint(options_); });
    whileOnStage("gameLevelPauseGame", [this] { pauseGame(); });
    whileOnStage("gameLevelResumeGame", [this] { resumeGame(); });
    whileOnStage("startBonusRound", [this] {
        if (rules().bonusRoundStart) {
            startBonusRound();
        }
    });
    // Registered without the stage test, so it also works off the stage. The state's `nextLevel`
    // rule still limits it.
    listeners_ += services_.actions.registerAction("nextLevel", [this] { nextLevel(); });
    whileOnStage("startGameTimer", [this] { startGameTimer(); });
}

void HiddenObjectInterface::listenForInput() {
    listeners_ += scene_->clicked.connect([this](platform::PointerEvent& tap) { mouseClick(tap); });
    listeners_ += itemFindDisplay_->clicked.connect([this](platform::PointerEvent&) { nextLevel2(); });
    platform::Runtime& runtime = services_.runtime;
    // The key listener sits on the whole stage, so the handler itself has to check that the
    // controller is displayed.
    listeners_ += runtime.scheduler().listen(runtime.stage().keyDown, [this](platform::KeyEvent& event) {
        if (event.key == CHEAT_KEY && stage() && variables_.cheatsOn.isTrue()) {
            nextLevel();
        }
    });
}

bool HiddenObjectInterface::acceptTaps() const {
    return rules().taps == TapUse::Scored;
}

double HiddenObjectInterface::currentZoom() const {
    return zoom_ ? zoom_->currentZoom() : 1;
}

// `rules()` reads `levelState_`, so the state is set before anything else. Callers must assign
// `nextStep_` after this call, since a step set before it would be cancelled here.
void HiddenObjectInterface::enter(LevelState state) {
    levelState_ = state;
    nextStep_.cancel();
    variables_.showBonusRoundMessage = rules().bonusRoundStart;
    if (!rules().clock) {
        clock_.stop();
    }
}

void HiddenObjectInterface::receiveData(common::XmlElement item) {
    // Raised before anything else, so that a `nextLevel()` still running further up the stack can
    // tell that a new level has begun.
    ++levelStarts_;
    abandonLevel();
    options_ = LevelOptions::read(item);
    variables_.currentMode = variables_.currentMenuName.value();

    const common::XmlElement level = campaign_.currentLevel();
    // Only the value "false" turns the bonus off. A level without the attribute keeps it.
    levelUseBonus_ = !common::attributeIs(level, "useBonus", "false");
    campaign_.runLevelAction("onEnterAction");
    variables_.gamePaused = "false";
    // Looked up while the state is still `Idle`, so a missing scene throws before the main round
    // is entered.
    const common::XmlElement scene = campaign_.sceneOf(level);
    campaign_.introduce(level);

    enter(LevelState::MainRound);
    scorekeeper_.reset();
    clock_.reset();
    buildScene(scene);
    campaign_.recordLevelStart();

    if (chooser_.roundSize() == 0) {
        // With nothing to find the clock was never raced, so what is left on it earns nothing.
        variables_.set("waitingForNextLevel", "true");
        nextLevel();
    } else if (options_.mode == PlayMode::Train) {
        hints_.revealHint();
    }
}

void HiddenObjectInterface::abandonLevel() {
    // Going to `Idle` cancels the old level's pending timer or frame step, which would otherwise
    // act on the new level.
    enter(LevelState::Idle);
    clock_.silence();
    textLayer_->removeChildren();
    itemFindDisplay_->clearItems();
    itemFindDisplay_->hideContinue();
}

void HiddenObjectInterface::buildScene(common::XmlElement scene) {
    variables_.set("waitingForNextLevel", "false");
    // `build()` returns the delay after which the clock may start.
    startLevel(scene_->build(scene));
    if (zoom_) {
        // Both rectangles fall back to the full scene: with neither a size nor a background area,
        // each is 0, 0, 600, 820.
        const platform::Size room = options_.size.value_or(platform::Size{SCENE_WIDTH, SCENE_HEIGHT});
        zoom_->frame(scene_->backgroundArea().value_or(platform::Rect{0, 0, SCENE_WIDTH, SCENE_HEIGHT}),
                     {0, 0, room.width, room.height});
    }

    chooser_.deal(scene_->currentItems(), options_.mode);
    const bool single = options_.mode == PlayMode::Train || variables_.get("testMode").isTrue();
    selectActiveItems(single ? 1 : variables_.itemsToFindPerLevel.number());
}

void HiddenObjectInterface::selectActiveItems(double count) {
    // The round can come out smaller than `count`, even empty, so the code after this goes by
    // `roundSize()` and not by the number asked for.
    chooser_.selectActiveItems(count);
    foundItems_ = 0;
    variables_.itemsLeft = static_cast<double>(chooser_.roundSize());

    itemFindDisplay_->clearItems();
    // Training shows an item as a picture, a silhouette and a word; a group search names only its group.
    const int entries = options_.mode == PlayMode::Train ? 3 : options_.mode == PlayMode::GroupFind ? 0 : 1;
    for (const auto& item : chooser_.activeItemList()) {
        for (int entry = 0; entry < entries; ++entry) {
            itemFindDisplay_->addItem(item->myData());
        }
    }
}

void HiddenObjectInterface::mouseClick(const platform::PointerEvent& tap) {
    switch (rules().taps) {
    case TapUse::Ignored:
        return;
    case TapUse::Continues:
        nextLevel2();
        return;
    case TapUse::Scored:
        break;
    }
    // The tap is converted twice: into the controller's coordinates for the floating text, and
    // into the scene's for the search. The reach shrinks with the zoom to stay the same on the
    // screen: at zoom 2 it is 30 / 2 = 15 scene units.
    const Point place = globalToLocal(tap.position);
    if (auto* item = scene_->activeItemNear(scene_->globalToLocal(tap.position), TAP_REACH / currentZoom())) {
        scorekeeper_.earnFreeMiss();
        itemFound(*item, place);
    } else if (!scorekeeper_.forgiveMiss()) {
        miss(place);
    }
}

void HiddenObjectInterface::miss(Point place) {
    services_.actions.doAction("playSound,sounds/missedClick.mp3");
    // Without a timer a miss costs 25 points, with one it costs 5 seconds. A timed level in casual
    // mode charges nothing and just plays the sound.
    if (!options_.useTimer) {
        variables_.score -= MISS_POINTS;
        textLayer_->showMissedText(fmt::format("-{}", MISS_POINTS), place);
    } else if (variables_.casualMode.isFalse()) {
        variables_.timeLeft -= MISS_SECONDS;
        textLayer_->showMissedText(fmt::format("-{} sec", MISS_SECONDS), place);
        // Called at once so that a miss that uses up the time, such as one with 4 seconds left,
        // ends the round now and not at the next tick.
        formatTime();
    }
}

void HiddenObjectInterface::itemFound(HiddenObjectItem& item, Point place) {
    // An item counted twice would spoil `foundItems_`, and with it the equality test that ends the
    // round.
    if (!item.active() || rules().taps != TapUse::Scored) {
        return;
    }
    item.found();
    textLayer_->showScoreText("+" + common::toText(scorekeeper_.scoreFind(item.myData())), place);
    if (!variables_.colorMode.isTrue()) {
        scene_->addChild(item.shared_from_this());
    }
    itemFindDisplay_->itemFound(item);

    // The count is raised before the subtraction: the second find in a round of 5 writes 5 - 2 =
    // 3.
    variables_.itemsLeft = static_cast<double>(chooser_.roundSize() - ++foundItems_);
    if (foundItems_ == chooser_.roundSize()) {
        // Comes last because it may deal a new round, which resets `foundItems_` and the list.
        allItemsFound();
    }
}

void HiddenObjectInterface::allItemsFound() {
    // A group search goes on with its next group in the same state, and the level passes only when
    // no items remain.
    if (options_.mode == PlayMode::GroupFind && chooser_.itemsRemain()) {
        selectActiveItems(0);
        return;
    }
    variables_.set("waitingForNextLevel", "true");
    if (options_.mode != PlayMode::Train) {
        passLevel();
        return;
    }
    // Training deals one item at a time until an empty round shows that all have been used.
    selectActiveItems(1);
    if (chooser_.roundSize() == 0) {
        nextLevel();
    } else {
        itemFindDisplay_->renderDisplay();
        hints_.revealHint();
    }
}

void HiddenObjectInterface::passLevel() {
    // The test of `roundSize()` also stops a loop: an empty bonus round calls this method again,
    // and here that rules out another round.
    const bool roundPossible = chooser_.roundSize() > 0 && chooser_.itemsRemain() &&
                               bonusRoundSize(scorekeeper_.bonusRoundNumber()) > 0;
    // The cases are tried in order, so two that end alike stay apart.
    // NOLINTBEGIN(bugprone-branch-clone)
    if (!levelUseBonus_ || !options_.useBonus || variables_.casualMode.isTrue()) {
        nextLevel();
    } else if (options_.timeBonusOnly || variables_.timeLeft <= BONUS_ROUND_SECONDS) {
        // A bonus round needs more than 20 seconds left: exactly 20 is turned into points, while
        // 21 goes on to the next test.
        awardBonusPoints();
    } else if (roundPossible) {
        earnBonusRound();
    } else if (options_.useTimer) {
        awardBonusPoints();
    } else {
        // Without a countdown the time on the clock was never at stake, and earns nothing.
        nextLevel();
    }
    // NOLINTEND(bugprone-branch-clone)
}

double HiddenObjectInterface::bonusRoundSize(int number) const {
    const GameValue& fixed = variables_.get("overrideBonusFindCount");
    // A set override wins even when it is 0, which makes `passLevel()` rule out bonus rounds.
    return fixed.isSet() ? fixed.toNumber() : number;
}

void HiddenObjectInterface::earnBonusRound() {
    scorekeeper_.earnBonusRound();
    clock_.speedUp(variables_.timeSpeedGrowth);
    // The first bonus round is announced and waits for the action "startBonusRound". Later ones
    // follow directly.
    if (levelState_ == LevelState::MainRound) {
        enter(LevelState::BonusMessage);
        services_.actions.doAction("playSound,sounds/roundWin1.mp3");
    } else {
        startBonusRound();
    }
}

void HiddenObjectInterface::startBonusRound() {
    enter(LevelState::BonusRound);
    clock_.start();
    // The number is read after the scorekeeper's `earnBonusRound()`, whereas `passLevel()` read it
    // before, hence the 1 taken off: a number of 4 asks for the size of round 3.
    selectActiveItems(bonusRoundSize(scorekeeper_.bonusRoundNumber() - 1));

    const auto size = static_cast<double>(chooser_.roundSize());
    if (size == 0) {
        passLevel();
    } else {
        // A list of words with 5 items gets the grid {3, 2}, and one with 3 items gets {3, 1}, as
        // a list without words would.
        itemFindDisplay_->renderDisplay(options_.listsWords && size > 3 ? GridOptions{3, 2}
                                                                        : GridOptions{size, 1});
    }
}

void HiddenObjectInterface::updateTimeDisplay() {
    // Items animate and hints recharge on every tick, also in levels without a countdown, which is
    // why the test for the timer comes after them.
    for (const auto& item : scene_->currentItems()) {
        item->animate();
    }
    hints_.recharge();
    if (!options_.useTimer || variables_.casualMode.isTrue()) {
        return;
    }
    clock_.countDown();
    if (rules().runningOut) {
        clock_.warnIfRunningOut();
    }
    formatTime();
}

void HiddenObjectInterface::formatTime() {
    // `display()` returns true when the time is used up. What follows then depends on the state,
    // so the same zero can lose the level, turn into points or do nothing.
    if (!clock_.display()) {
        return;
    }
    switch (rules().timeUp) {
    case TimeUp::LosesTheLevel:
        loseGame();
        break;
    case TimeUp::CountsIntoPoints:
        awardBonusPoints();
        break;
    case TimeUp::Nothing:
        break;
    }
}

void HiddenObjectInterface::startLevel(double delay) {
    if (options_.startTime) {
        clock_.startAfter(delay);
    }
}

void HiddenObjectInterface::startClock() {
    // Resuming goes through this test too, so a game paused in a state without a clock does not
    // come back with one running.
    if (rules().clock) {
        clock_.start();
    }
}

void HiddenObjectInterface::pauseGame() {
    services_.actions.doAction("pauseSingleSound");
    variables_.gamePaused = "true";
    clock_.stop();
}

void HiddenObjectInterface::resumeGame() {
    services_.actions.doAction("resumeSingleSound");
    variables_.gamePaused = "false";
    startClock();
}

void HiddenObjectInterface::startGameTimer() {
    // The clock stays stopped if the state does not allow one, since `startClock()` then does
    // nothing.
    clock_.stop();
    startClock();
}

void HiddenObjectInterface::awardBonusPoints() {
    enter(LevelState::TimeToPoints);
    clock_.silence();
    newLevelCounter_ = 0;
    // Set after `enter()`, which would have cancelled it. The next state change ends these frames.
    nextStep_ = services_.runtime.scheduler().onFrame([this] { timeToPoints(); });
}

void HiddenObjectInterface::timeToPoints() {
    if (variables_.timeLeft > 0) {
        scorekeeper_.convertTime();
        // The result is ignored on purpose of the flow here: time reaching 0 by conversion must
        // not count as time running out. The display then stands at 0 until the 29th such frame
        // ends the level.
        clock_.display();
    } else if (++newLevelCounter_ == FRAMES_AT_ZERO) {
        nextLevel();
    }
}

void HiddenObjectInterface::nextLevel() {
    if (!rules().nextLevel) {
        return;
    }
    // Entered before the host hears of it, so that the level ends once whatever the host does in answer.
    enter(LevelState::EndWait);
    // If this is 4 and the host restarts the level in answer, `receiveData()` makes the counter 5
    // and the two differ.
    const unsigned level = levelStarts_;
    campaign_.reportLevelEnd();
    if (level != levelStarts_) {
        return; // The host's answer has started a level afresh, which the end of this one must leave alone.
    }

    textLayer_->showEndText(options_);
    if (variables_.colorMode.isTrue()) {
        for (const auto& item : scene_->currentItems()) {
            item->colorItem();
        }
    }
    // Assigned after the check above, or it would replace a step belonging to the newly started
    // level.
    nextStep_ = services_.runtime.scheduler().after(END_WAIT, [this] { allowNextLevel(); });
}

void HiddenObjectInterface::allowNextLevel() {
    // This method is public, so it asks the state itself, and a call outside the wait has no
    // effect.
    if (rules().endOfWait) {
        enter(LevelState::TapToContinue);
        itemFindDisplay_->showContinue();
    }
}

void HiddenObjectInterface::nextLevel2() {
    if (!tapToContinue()) {
        return;
    }
    // Entered before any action runs, so that a further tap or a nested call meets the rules of
    // the new state and does not advance the level twice.
    enter(LevelState::Continued);
    clock_.silence();
    services_.actions.doAction("playSound,sounds/sceneAdvance.mp3");
    // A level's own completion action replaces the usual advance, so neither the next level nor
    // the win is started here.
    if (campaign_.runLevelAction("onCompleteAction")) {
        return;
    }
    if (campaign_.advance()) {
        // The level name is read after `advance()`, so the scene that is set belongs to the new
        // level.
        services_.actions.doAction("setScene," + variables_.currentLevel.text());
    } else {
        winGame();
    }
}

void HiddenObjectInterface::winGame() {
    enter(LevelState::Won);
    campaign_.win();
}

void HiddenObjectInterface::loseGame() {
    // The state changes before the campaign hears of the loss, so whatever it sets off already
    // finds the level `Lost`.
    enter(LevelState::Lost);
    clock_.silence();
    campaign_.lose();
}

} // namespace game
