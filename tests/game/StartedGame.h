#pragma once

#include "game/GameFixture.h"
#include "game/Preloader.h"
#include "platform/modules/Module.h"

#include <memory>
#include <string>

namespace test {

/// What a small game module is made of.
struct GameSetup {
    std::string options = R"(<skipPreloader autoSkip="true"/>)"; ///< Inside the element `config`.
    AppSetup::Texts variables;                                   ///< The start values.
    std::string body;                                            ///< Further children of the configuration.
    AppSetup app;
};

/// A game module of three levels, whose scenes are "a", "b" and "a" again. Its menus are empty but for the
/// preloader's, which is one big button, and whatever `setup.body` adds.
inline std::string gameModuleOf(const GameSetup& setup) {
    std::string variables;
    for (const auto& [name, value] : setup.variables) {
        variables += fmt::format(R"(<gameVar varName="{}" varValue="{}"/>)", name, value);
    }
    const std::string body = fmt::format(
        R"(<gameVars>{}</gameVars>{}
           <menu id="preloader"><item type="button" medium="rect" width="600" height="1024" action="continue"/></menu>
           <menu id="root"/><menu id="play"/><menu id="won"/>)",
        variables, setup.body);
    return ModuleBuilder(R"(main="Preloader" library="game")")
        .asset("configuration.xml", configurationOf(body, setup.options))
        .asset("scenes.xml", R"(<scenes><levelOrder>
                   <level id="0" name="a"/><level id="1.0" name="b" onEnterAction="setVar,entered,{currentLevel}"/>
                   <level id="2" name="a"/></levelOrder></scenes>)")
        .asset("preloader.jpg", pngOf(2, 2, {0x112233}))
        .asset("images/menu/choice1.jpg", pngOf(3, 3, {0x112233}))
        .bytes();
}

/// `setup` with the packs of that game installed: each scene's holds a picture named after the scene.
inline AppSetup withPacks(AppSetup setup) {
    setup.files.emplace("test/audioEmbed.pak", ModuleBuilder().asset("music", toneOf(500)).bytes());
    setup.files.emplace("test/menuEmbed.pak",
                        ModuleBuilder().asset("images/menu/choice1.jpg", pngOf(9, 9, {})).bytes());
    for (const char* scene : {"a", "b"}) {
        setup.files.emplace(fmt::format("test/{}.pak", scene),
                            ModuleBuilder().asset(scene, pngOf(4, 4, {})).bytes());
    }
    return setup;
}

/// That game on the stage without a host, before its first frame.
class StartedGame {
public:
    explicit StartedGame(const GameSetup& setup = {},
                         game::Preloader::Mode mode = game::Preloader::Mode::Game)
        : app(withPacks(setup.app)),
          runtime(app.system(), platform::Module::read(gameModuleOf(setup), "game.pak")),
          preloader(std::make_shared<game::Preloader>(runtime, mode)) {
        if (mode == game::Preloader::Mode::Game) {
            app.stage().addChild(preloader);
        }
    }

    ~StartedGame() {
        preloader->removeFromParent();
        app.system().loop().endTurn();
    }

    /// Runs an action string, gives local files the time to load, and answers the menu that then shows.
    std::string run(std::string_view action = "") {
        services.actions.doAction(action);
        app.advance(200);
        return state.currentMenuName.text();
    }

    std::string show(std::string_view text) const { return services.utility.replaceText(text); }

    TestApp app;
    platform::Runtime runtime;
    std::shared_ptr<game::Preloader> preloader;
    game::Services& services = preloader->services();
    game::GameState& state = services.state;
};

} // namespace test
