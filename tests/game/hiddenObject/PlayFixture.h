#pragma once

#include "game/GameFixture.h"
#include "game/hiddenObject/HiddenObjectGame.h"
#include "game/hiddenObject/HiddenObjectInterface.h"
#include "game/hiddenObject/scene/HiddenObjectItem.h"

#include <map>

namespace game {
class MenuScreenManager;
}

namespace test {

using Names = std::vector<std::string>;

/// An `item` entry with the red picture of 40 x 40, in the cell `cell` of a grid of five columns that leaves
/// 70 units between the pictures.
std::string entry(std::string_view name, int cell, std::string_view attributes = R"(type="normal")");
/// `count` entries, named `prefix` and the cell, from the cell `first` on.
std::string entries(std::string_view prefix, int first, int count,
                    std::string_view attributes = R"(type="normal")");

struct PlaySetup {
    std::string element;                     ///< Attributes of the menu item that hosts the play.
    std::string items = entries("n", 0, 20); ///< What follows the background in the scene "room".
    std::map<std::string, std::string> variables;
    std::string list = R"(layoutStyle="grid")"; ///< Attributes of the find list, which is 600 x 150.
    std::string level;                          ///< Attributes of the first of the two levels.
    std::string configuration;                  ///< Further children of the configuration's root.
    std::uint64_t seed = 1;
};

/// The play under real menus, with its first level started. The scene lies `TOP` below the stage's top, and
/// the list below the scene. The menus "interface_story", "interface_picture" and "interface_shape" host it;
/// "root", "won" and "lose" do not. Frames are 20 ms apart.
class PlayFixture : public GameFixture {
public:
    static constexpr double TOP = 56;
    static constexpr double LIST_TOP = 874;

    explicit PlayFixture(const PlaySetup& setup = {});

    game::HiddenObjectInterface& controller() const { return game_->controller(); }
    game::LevelState levelState() const { return controller().levelState(); }

    void act(std::string_view action) { actions.doAction(action); }
    void restart() { act("showMenu,interface_story"); }
    std::string text(std::string_view variable) const { return state.get(variable).toText(); }

    /// Throws when no such item is placed.
    game::HiddenObjectItem& item(std::string_view name) const;
    /// In the order of placement.
    Names activeNames() const;
    /// The wordings of the floating texts over the scene, the oldest first.
    Names floatingTexts() const;
    /// How many of the recorded actions contain `part`.
    int count(std::string_view part) const;
    /// The colour that shows at a point of the unzoomed scene.
    platform::Color colorAt(double x, double y) { return app.stage().colorAt(x, y + TOP); }

    void tapScene(double x, double y) { app.tap(x, y + TOP); }
    void tapList() { app.tap(300, LIST_TOP + 75); }
    void find(std::string_view name);
    void miss(int times = 1);
    /// Finds as many items as are left in the round.
    void finishRound();
    /// Plays on as a player would, until "Tap to continue" shows or the level is lost; false if neither
    /// comes.
    bool finishLevel();

private:
    std::shared_ptr<game::MenuScreenManager> menus_;
    std::shared_ptr<game::HiddenObjectGame> game_;
    platform::Connections flow_;
};

/// The first node of that name in a tree, or null.
platform::Node* nodeNamed(platform::Node& root, std::string_view name);

} // namespace test
