#pragma once

#include "common/Xml.h"
#include "host/overlays/menu/MenuServices.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Container;
}

namespace host {

class DeviceStores;
class MenuScreenManager;
struct Environment;

/// A panel over the game, described by a promotion document. It shows itself at the locations that its
/// document lists.
class XMLOverlay {
public:
    /// Queues the overlay's module in `assets`.
    XMLOverlay(std::string name, Environment& environment, AssetLibrary& assets, ActionManager& actions,
               const DeviceStores& stores);
    XMLOverlay(const XMLOverlay&) = delete;
    XMLOverlay& operator=(const XMLOverlay&) = delete;
    ~XMLOverlay();

    const std::string& name() const { return name_; }

    /// Overrules the document's alignment, if the module has not loaded yet.
    void setAlign(std::string alignX, std::string alignY);

    /// While the module loads, the last location is kept for when it has.
    void checkOverlay(const std::string& location);
    /// Puts the overlay up, on its first menu.
    void setMenuLocationAndDisplay();
    void showMenu(const std::string& menuId);
    void close();

private:
    void onAssetsLoaded();
    bool readDocument();
    void drawBackground();
    void placeMenu();
    bool isVisibleOn(const std::string& location) const;
    std::string firstMenu() const;
    void textDebug(const std::string& text) const;

    std::string name_;
    Environment& environment_;
    MenuServices menuServices_;
    const DeviceStores& stores_;
    std::shared_ptr<platform::Container> display_;
    common::XmlDocument document_;
    common::XmlElement config_;
    std::shared_ptr<MenuScreenManager> menu_; ///< Null until the module has loaded.
    std::optional<std::string> location_;
    std::string alignX_ = "useDefault";
    std::string alignY_ = "useDefault";
};

} // namespace host
