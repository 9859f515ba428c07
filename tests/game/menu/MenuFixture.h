#pragma once

#include "game/GameFixture.h"
#include "game/core/MouseEmulator.h"
#include "game/menu/MenuItem.h"
#include "game/menu/MenuScreen.h"
#include "game/menu/MenuScreenManager.h"
#include "game/menu/items/MenuItemBase.h"
#include "platform/markup/ItemTextField.h"

#include <gmock/gmock.h>

#include <utility>

namespace test {

using Texts = std::vector<std::string>;

/// The option that switches the emulated pointer on.
inline constexpr const char* EMULATION = R"(<mouseEmulation enabled="true"/>)";

/// The menu "root" with those children.
inline std::string rootMenu(std::string_view children) {
    return fmt::format(R"(<menu id="root">{}</menu>)", children);
}

/// A menu manager on the stage, which has shown nothing yet. "showMenu" answers, and "log" is recorded.
class MenuFixture : public GameFixture {
public:
    explicit MenuFixture(std::string_view menus, std::string_view options = "", const AppSetup& setup = {})
        : GameFixture(configurationOf(menus, options), "<scenes/>", setup) {
        app.stage().addChild(manager);
        if (services.configuration.isEnabled("mouseEmulation")) {
            app.stage().add<game::MouseEmulator>(services);
        }
        showMenu_ = actions.registerAction("showMenu", [this](const std::string& name) { show(name); });
        record({"log"});
    }

    void show(const std::string& name = "root") { manager->renderMenu(name); }

    game::MenuScreen& screen() { return *manager->currentMenu(); }
    std::string shownId() { return common::attribute(screen().renderData(), "id"); }
    game::MenuItem& container(std::size_t index = 0) { return *screen().menuList().at(index); }

    template <typename Kind = game::MenuItemBase>
    Kind& item(std::size_t index = 0) {
        const auto kind = std::dynamic_pointer_cast<Kind>(container(index).myItem());
        if (!kind) {
            throw std::logic_error("no such item was built; the log says: " + app.errorLog);
        }
        return *kind;
    }
    platform::TextField& field(std::size_t index = 0) { return *item(index).textField(); }

    /// The actions that were recorded since the last call.
    Texts sent() { return std::exchange(recorded, {}); }
    std::uint32_t rgbAt(double x, double y) { return app.stage().colorAt(x, y).rgb; }
    void pointAt(double x, double y) { app.stage().input().movePointer({x, y}); }
    /// Moves the emulated pointer, and lets the items notice.
    void emulateAt(double x, double y) {
        actions.doAction(fmt::format("setCursorPosition,{},{}", x, y));
        app.frames();
    }
    void pressEnter() { app.stage().input().pressKey(platform::Key::Enter); }

    std::shared_ptr<game::MenuScreenManager> manager = game::MenuScreenManager::create(services);

private:
    platform::Connection showMenu_;
};

inline constexpr std::uint32_t RED = 0xFF0000;
inline constexpr std::uint32_t GREEN = 0x00FF00;
inline constexpr std::uint32_t BLUE = 0x0000FF;

/// Matches a rectangle to within a hundredth of a unit.
inline testing::Matcher<platform::Rect> isRect(double x, double y, double width, double height) {
    const auto near = [](double value) { return testing::DoubleNear(value, 0.01); };
    return testing::FieldsAre(near(x), near(y), near(width), near(height));
}

} // namespace test
