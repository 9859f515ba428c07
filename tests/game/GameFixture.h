#pragma once

#include "game/core/Engine.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/modules/Asset.h"
#include "support/ModuleBuilder.h"
#include "support/TestApp.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A whole configuration document for the game "test", 600 by 1024: `body` follows the element `config`, and
/// `options` stand inside it.
inline std::string configurationOf(std::string_view body = "", std::string_view options = "") {
    return fmt::format(R"(<zelGame><config><gameName name="test"/>
                          <gameSize nativeWidth="600" nativeHeight="1024"/>{}</config>{}</zelGame>)",
                       options, body);
}

/// The game's services on a `TestApp`, as they stand once the game manager has begun: the start values are
/// applied, and the actions of the variables, statistics, external APIs and sound answer. The actions of the
/// game's flow ("showMenu", "setScene") do not; `record` stands in for them.
class GameFixture {
public:
    /// Both documents are given whole.
    explicit GameFixture(std::string_view configuration = configurationOf(),
                         std::string_view scenes = "<scenes/>", const AppSetup& setup = {})
        : app(setup),
          engine_(app.runtime(), common::XmlDocument::parse(configuration, game::DataXML::KEY),
                  common::XmlDocument::parse(scenes, game::GameData::KEY)) {
        state.init(actions, services.configuration);
        const common::XmlElement size = services.configuration.getConfig("gameSize");
        state.nativeGameWidth = common::numberAttribute(size, "nativeWidth", setup.width);
        state.nativeGameHeight = common::numberAttribute(size, "nativeHeight", setup.height);
        state.applyGameVars(services.configuration.presetGameVars());
        state.totalScenes = services.scenes.levelCount();
        state.loadPreviousGame();
        state.markGameBegun();
        services.stats.registerActions();
        services.externalAPI.registerActions();
        services.sound.registerActions();
    }

    ~GameFixture() {
        // What is on the stage may use the services as it goes.
        app.stage().removeChildren();
        app.system().loop().endTurn();
    }

    /// Registers a picture of one colour.
    void addPicture(const std::string& key, int width, int height, platform::Color color) {
        assets.registerAsset(key, platform::Asset(key, pngOf(width, height, color)));
    }

    /// Registers a tone.
    void addSound(const std::string& key, double milliseconds, double amplitude = 0.5) {
        assets.registerAsset(key, platform::Asset(key, toneOf(milliseconds, amplitude)));
    }

    /// From now on, each action of these names is appended to `recorded` as "name,argument,argument".
    void record(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            recorders_ +=
                actions.registerAction(name, {0, game::ActionManager::Arity::ANY}, [this, name](auto fields) {
                    fields.insert(fields.begin(), name);
                    recorded.push_back(fmt::to_string(fmt::join(fields, ",")));
                });
        }
    }

    TestApp app;

private:
    game::Engine engine_;
    platform::Connections recorders_;

public:
    game::Services& services = engine_.services();
    game::GameState& state = services.state;
    game::ActionManager& actions = services.actions;
    game::AssetLibrary& assets = services.assets;
    std::vector<std::string> recorded;
};

} // namespace test
