#pragma once

#include "common/Xml.h"
#include "game/menu/ImageExport.h"
#include "game/menu/TimerItem.h"
#include "platform/display/Container.h"

#include <memory>
#include <vector>

namespace game {

class MenuItem;
struct Services;

/// One `menu` element on the display, with its items, timers and actions.
class MenuScreen final : public platform::Container {
public:
    /// Builds nothing yet. `menu` belongs to `document`; a screen without one stays empty.
    MenuScreen(Services& services, common::XmlDocument document, common::XmlElement menu);

    /// Makes the items, runs the load action, starts the timers and runs the enter actions. It stops as soon
    /// as one of these has had the screen disposed.
    void renderMenu();
    /// Runs the exit actions and stops the timers and items, the first time that it is called.
    void dispose();
    /// Rebuilds the items, but for the pictures.
    void update();

    /// Offers an emulated click to every item, and answers whether any took it.
    bool registerClick(double x, double y);
    /// Takes the items of type "cpmstar" off the display.
    void removeCPMstar();
    ImageExports exportPNGs();

    /// From the start of the build until the disposal.
    bool active() const { return active_; }
    common::XmlElement renderData() const { return renderData_; }
    const std::vector<std::shared_ptr<MenuItem>>& menuList() const { return menuList_; }

private:
    void buildItems();
    void stopTimersAndItems();

    Services& services_;
    common::XmlDocument document_;
    common::XmlElement renderData_;
    std::vector<std::shared_ptr<MenuItem>> menuList_;
    std::vector<std::unique_ptr<TimerItem>> timerList_;
    bool active_ = false;
};

} // namespace game
