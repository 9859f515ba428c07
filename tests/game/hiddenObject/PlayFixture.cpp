/*
 * Builds a small playable game from a setup and drives it for the tests. The setup becomes
 * configuration and scene text, the constructor creates the menus and the game from it, and the
 * showMenu and setScene actions are wired so that levels really follow one another. The helpers
 * then play by tapping at positions on the stage, and look up items, nodes and recorded actions
 * for the checks.
 */
#include "game/hiddenObject/PlayFixture.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "game/menu/MenuScreenManager.h"
#include "platform/display/Bitmap.h"

#include <algorithm>

namespace test {

using game::LevelState;
using platform::Bitmap;
using platform::Color;

namespace {

std::string configurationFor(const PlaySetup& setup) {
    auto variables = setup.variables;
    // insert keeps names that are already there, so these are only defaults: a setup with
    // hintsLeft at 1 keeps its 1, the others get 3.
    variables.insert({{"font1", "Cooper Black"},
                      {"score", "0"},
                      {"hintsLeft", "3"},
                      {"gameInProgress", "true"},
                      {"disableSceneBuildAnimation", "true"}});
    std::string body = "<gameVars>";
    for (const auto& [name, value] : variables) {
        body += fmt::format(R"(<gameVar varName="{}" varValue="{}"/>)", name, value);
    }
    body += R"(</gameVars><menu id="root"/><menu id="won"/><menu id="lose"/>)";
    for (const char* id : {"interface_story", "interface_picture", "interface_shape"}) {
        body += fmt::format(R"(<menu id="{}"><item type="gameElement" id="hiddenObject" x="0" y="{}" {}/>
            <item type="gameElement" id="itemList" x="0" y="{}" width="600" height="150" {}/></menu>)",
                            id, PlayFixture::TOP, setup.element, PlayFixture::LIST_TOP, setup.list);
    }
    return configurationOf(body + setup.configuration);
}

// Both levels use the same room, but the setup's level attributes go to level 0 alone, so level 1
// shows the default behaviour.
std::string scenesFor(const PlaySetup& setup) {
    return fmt::format(R"(<scenes>
        <scene name="room"><item name="wall" type="background" source="green" x="0" y="0"/>{}</scene>
        <levelOrder><level id="0" name="room" {}/><level id="1" name="room"/></levelOrder></scenes>)",
                       setup.items, setup.level);
}

} // namespace

// Lays cells out in rows of five, 110 apart. Cell 7 is column 2 of row 1, which gives x = 60 + 220
// = 280 and y = 60 + 110 = 170.
std::string entry(std::string_view name, int cell, std::string_view attributes) {
    return fmt::format(R"(<item name="{}" source="red" x="{}" y="{}" {}/>)", name, 60 + cell % 5 * 110,
                       60 + cell / 5 * 110, attributes);
}

std::string entries(std::string_view prefix, int first, int count, std::string_view attributes) {
    std::string all;
    for (int cell = first; cell < first + count; ++cell) {
        all += entry(fmt::format("{}{}", prefix, cell), cell, attributes);
    }
    return all;
}

PlayFixture::PlayFixture(const PlaySetup& setup)
    : GameFixture(configurationFor(setup), scenesFor(setup), {.seed = setup.seed}),
      menus_(game::MenuScreenManager::create(services)),
      game_(std::make_shared<game::HiddenObjectGame>(services)) {
    // At 50 frames a second a frame lasts 20 ms. Tests that count frames depend on this rate.
    app.runtime().scheduler().setFrameRate(50);
    app.stage().addChild(menus_);
    assets.registerBitmap("green", Bitmap::create(600, 818, Color{0x00A000}));
    assets.registerBitmap("red", Bitmap::create(40, 40, Color{0xFF0000}, 2));
    assets.registerBitmap("blue", Bitmap::create(20, 40, Color{0x0000FF}));
    assets.registerBitmap("images/menu/checkMark.png", Bitmap::create(4, 40, Color{0x00FF00}));

    record({"playSound", "externalAPICall", "setScene", "showMenu", "resumeMusic", "pauseSingleSound",
            "resumeSingleSound", "note"});
    flow_ += actions.registerAction("showMenu", [this](const std::string& id) { menus_->renderMenu(id); });
    flow_ += actions.registerAction("setScene", [this](const std::string& level) {
        // The level number must be set before the menu is shown, because showing the menu is what
        // starts the level.
        act("setVar,currentLevel," + level + ";showMenu,{currentMode}");
    });
    restart();
    // Drops the record of this first start, so that tests can compare the whole list with just
    // what they caused.
    recorded.erase(recorded.begin());
}

// Names need not be unique; the first match is returned. An unknown name throws, so a mistyped one
// fails with a message.
game::HiddenObjectItem& PlayFixture::item(std::string_view name) const {
    for (const auto& item : controller().scene().currentItems()) {
        if (item->name() == name) {
            return *item;
        }
    }
    throw common::Error(fmt::format("no item {} is placed", name));
}

Names PlayFixture::activeNames() const {
    Names names;
    for (const auto& item : controller().scene().currentItems()) {
        if (item->active()) {
            names.push_back(item->name());
        }
    }
    return names;
}

Names PlayFixture::floatingTexts() const {
    Names names;
    // Relies on the layer of floating texts being the controller's last child. A child added
    // behind it would be read instead.
    for (const auto& text : controller().children().back()->children()) {
        names.push_back(text->name());
    }
    return names;
}

// Matches any part of the recorded text, so "checkLevelAds" finds "externalAPICall,checkLevelAds"
// and "note" also finds "note,done".
int PlayFixture::count(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        recorded, [part](const std::string& action) { return common::contains(action, part); }));
}

void PlayFixture::find(std::string_view name) {
    const platform::Point center = item(name).globalBounds().center();
    app.tap(center.x, center.y);
}

void PlayFixture::miss(int times) {
    for (; times > 0; --times) {
        tapScene(300, 780);
    }
}

void PlayFixture::finishRound() {
    // The number is read once, at the start, so the loop ends with this round even if a new one
    // sets itemsLeft again. The first active name is fetched anew each time, as found items drop
    // out.
    for (double left = state.itemsLeft; left > 0; --left) {
        find(activeNames().at(0));
    }
}

// Returns true for a lost level as well as a completed one. The limit of 100 steps, at most 50
// seconds of waiting, turns a level that gets stuck into a false instead of an endless loop.
bool PlayFixture::finishLevel() {
    for (int step = 0; step < 100; ++step) {
        if (levelState() == LevelState::TapToContinue || levelState() == LevelState::Lost) {
            return true;
        }
        if (levelState() == LevelState::BonusMessage) {
            act("startBonusRound");
        } else if (controller().acceptTaps()) {
            finishRound();
        } else {
            app.advance(500);
        }
    }
    return false;
}

// Searches depth first, starting with the root itself, and returns the first match or null. The
// pointer does not own the node, so it lasts only as long as something else keeps the node alive.
platform::Node* nodeNamed(platform::Node& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    for (const auto& child : root.children()) {
        if (platform::Node* found = nodeNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace test
