#pragma once

#include "game/core/GameElement.h"
#include "game/hiddenObject/findList/HiddenObjectFindTheseDisplay.h"
#include "game/hiddenObject/level/Campaign.h"
#include "game/hiddenObject/level/Hints.h"
#include "game/hiddenObject/level/ItemChooser.h"
#include "game/hiddenObject/level/LevelClock.h"
#include "game/hiddenObject/level/LevelState.h"
#include "game/hiddenObject/level/Scorekeeper.h"

namespace game {

class GameState;
class SceneZoom;
class TextLayer;

/// The level controller, the game element "hiddenObject". It plays every level of the game: each menu that
/// hosts it starts the current level afresh, and it leads that level through the states of `LevelState`, each
/// of which allows what `LEVEL_RULES` says.
///
/// Menus drive it by its actions, and show it by the game variables that it writes.
class HiddenObjectInterface : public GameElement {
public:
    static constexpr double SCENE_WIDTH = 600;
    static constexpr double SCENE_HEIGHT = 820;

    /// Also registers its find list as the game element "itemList".
    explicit HiddenObjectInterface(Services& services);

    /// Starts the current level by the rules of the hosting item. Throws when the scene document lacks the
    /// level or its scene.
    void receiveData(common::XmlElement item) override;

    LevelState levelState() const { return levelState_; }
    /// What the present state allows. Every entry point asks here.
    const LevelRules& rules() const { return rulesOf(levelState_); }
    /// Whether a round is being played or announced. Scene taps count only then.
    bool acceptTaps() const;
    bool tapToContinue() const { return rules().taps == TapUse::Continues; }

    const Scene& scene() const { return *scene_; }
    const LevelClock& clock() const { return clock_; }
    const HiddenObjectFindTheseDisplay& itemFindDisplay() const { return *itemFindDisplay_; }
    double currentZoom() const;

    /// A tap on the scene: a find, a miss, or the tap that continues.
    void mouseClick(const platform::PointerEvent& tap);
    /// Scores an active item and counts it towards the round. Its points show at `place`.
    void itemFound(HiddenObjectItem& item, platform::Point place);

    /// Writes the clock's display, and ends the round when the time is used up.
    void formatTime();
    void stopTimer() { clock_.stop(); }

    /// Ends the wait after the end of a level.
    void allowNextLevel();
    /// The tap that continues: on to the level's completion action, the next level or the win.
    void nextLevel2();

private:
    void registerActions();
    void listenForInput();
    /// Moves to `state`, and ends whatever the state before it had waiting.
    void enter(LevelState state);

    // The start
    void abandonLevel();
    void buildScene(common::XmlElement scene);

    // Rounds
    void selectActiveItems(double count);
    void miss(platform::Point place);
    void allItemsFound();
    void passLevel();
    double bonusRoundSize(int number) const;
    void earnBonusRound();
    void startBonusRound();

    // The clock
    void updateTimeDisplay();
    /// Starts the clock once the scene has appeared, unless the markup holds it back.
    void startLevel(double delay);
    void startClock();
    void pauseGame();
    void resumeGame();
    void startGameTimer();

    // The end
    void awardBonusPoints();
    void timeToPoints();
    void nextLevel();
    void winGame();
    void loseGame();

    Services& services_;
    GameState& variables_;
    Campaign campaign_;
    LevelClock clock_;
    ItemChooser chooser_;
    Scorekeeper scorekeeper_;
    std::shared_ptr<Scene> scene_;
    Hints hints_;
    std::shared_ptr<SceneZoom> zoom_; ///< Null unless the game variable `useZoom` was "true" at the start.
    std::shared_ptr<TextLayer> textLayer_;
    std::shared_ptr<HiddenObjectFindTheseDisplay> itemFindDisplay_;

    LevelState levelState_ = LevelState::Idle;
    LevelOptions options_;
    bool levelUseBonus_ = true;
    std::size_t foundItems_ = 0;
    int newLevelCounter_ = 0;       ///< The frames for which the clock has stood at 0.
    unsigned levelStarts_ = 0;      ///< Tells a level from the one that follows it.
    platform::Connection nextStep_; ///< The timer or the frames that lead out of the present state.
    platform::Connections listeners_;
};

} // namespace game
