#pragma once

#include "common/Xml.h"
#include "game/menu/ImageExport.h"
#include "platform/display/Container.h"

#include <memory>
#include <string>

namespace game {

class MenuScreen;
struct Services;

struct RenderOptions {
    /// Changes nothing that shows: a change of screen is always immediate.
    bool skipTransition = false;
    /// Leaves out the action "playMenuAudio".
    bool skipAudio = false;
};

/// Shows one `menu` of the configuration at a time. It is hidden until its first render.
class MenuScreenManager final : public platform::Container {
public:
    /// Makes a manager, which becomes `services.lastMenuManager`.
    static std::shared_ptr<MenuScreenManager> create(Services& services);

    /// For a manager that nobody need find again; see `create`.
    explicit MenuScreenManager(Services& services);

    /// Replaces the screen by the menu of that name, else by "root"; with neither, the screen stays. An
    /// action that this runs may call it again, and then the later request wins.
    void renderMenu(std::string name, RenderOptions options = {});

    /// Takes up a changed `menuAppend`, and shows the same menu under the new prefix.
    void stageResized();
    /// Has `stageResized` called whenever the stage's size changes, until `cleanUp`.
    void followStageSize();
    void cleanUp();

    /// Replaces the document whose menus are shown.
    void setXML(common::XmlDocument document);
    /// Hides the manager and disposes its screen.
    void hide();
    /// Rebuilds the screen's items, but for its pictures.
    void update();
    /// Renders each menu of the configuration in turn and collects the pictures of its buttons.
    ImageExports exportPNGs();

    /// Null before the first render.
    const std::shared_ptr<MenuScreen>& currentMenu() const { return currentMenu_; }
    /// As it was asked for, also when "root" stands in for it.
    const std::string& currentMenuName() const { return currentMenuName_; }
    /// True until the first render, also when that render found no menu to show.
    bool firstMenu() const { return firstMenu_; }

private:
    common::XmlElement findMenu(const std::string& name) const;
    void recordTransition(common::XmlElement menu);

    Services& services_;
    common::XmlDocument gameData_;
    std::shared_ptr<MenuScreen> currentMenu_;
    std::string currentMenuAppend_;
    std::string currentMenuName_;
    bool firstMenu_ = true;
    platform::Connection stageResizes_;
};

} // namespace game
