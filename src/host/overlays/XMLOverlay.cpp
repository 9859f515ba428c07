/*
 * Takes one panel from the loading of its module to its display. The constructor queues the
 * module; once that has loaded, the document is parsed, the background and the menu manager are
 * added to the container, and the menu is placed. From then on each location check puts the
 * container on the stage with its first menu, or takes it off. A null `menu_` marks the time
 * before: a check then only records the location, which is tried once loading is done. If the
 * document can't be read, `menu_` stays null and the panel does not appear.
 */
#include "host/overlays/XMLOverlay.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "host/apis/DeviceStores.h"
#include "host/overlays/AssetLibrary.h"
#include "host/overlays/menu/MenuScreenManager.h"
#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/modules/Module.h"

#include <fmt/core.h>

#include <algorithm>

namespace host {

namespace {

/// Right above the game or the picker.
constexpr double DEFAULT_LAYER = 1;

/// Where a panel begins along an axis that has `room` to spare, and whose far end is called `farEnd`.
double offsetFor(const std::string& alignment, const char* farEnd, double room) {
    // With 200 to spare, "center" gives 100 and the far end 200. Any other word, an empty one
    // included, gives 0, the near edge.
    if (alignment == "center") {
        return room / 2;
    }
    return alignment == farEnd ? room : 0;
}

} // namespace

XMLOverlay::XMLOverlay(std::string name, Environment& environment, AssetLibrary& assets,
                       ActionManager& actions, const DeviceStores& stores)
    : name_(std::move(name)),
      environment_(environment),
      menuServices_{environment.runtime.fonts(), environment.config, assets, actions},
      stores_(stores),
      display_(std::make_shared<platform::Container>()) {
    display_->setName("overlay:" + name_);
    const auto file = name_ + std::string(platform::MODULE_EXTENSION);
    textDebug("Loading:" + file);
    // Both callbacks hold `this`, so the overlay has to live until its request is finished or the
    // library is gone.
    assets.loadAssetSWF(
        file, [this] { onAssetsLoaded(); }, [this] { textDebug(name_ + " failed to load its module."); });
}

XMLOverlay::~XMLOverlay() {
    // The stage may share ownership of the container, which would then stay on screen after the
    // overlay is gone.
    close();
}

void XMLOverlay::setAlign(std::string alignX, std::string alignY) {
    alignX_ = std::move(alignX);
    alignY_ = std::move(alignY);
}

void XMLOverlay::checkOverlay(const std::string& location) {
    // Recorded before the test for a menu, so that a check made during loading is not lost.
    // `firstMenu` reads it too.
    location_ = location;
    if (!menu_) {
        return;
    }
    const bool wanted = isVisibleOn(location);
    textDebug(fmt::format("{} Check Overlay {}", name_, wanted));
    if (wanted) {
        setMenuLocationAndDisplay();
    } else if (!common::attributeIs(config_, "autoHide", "false")) {
        close();
    }
}

void XMLOverlay::setMenuLocationAndDisplay() {
    if (!menu_) {
        return;
    }
    // This happens at every check on a listed location, so a panel that is already up goes back to
    // its first menu.
    showMenu(firstMenu());

    auto& stage = environment_.runtime.stage();
    // Capped at the number of children, since nothing can be inserted beyond the end. With 3
    // children, a `layerPosition` of 5 gives 3, the top; a negative one gives 0, the bottom.
    const double layer = std::min(common::numberAttribute(config_, "layerPosition", DEFAULT_LAYER),
                                  static_cast<double>(stage.numChildren()));
    stage.addChildAt(display_, layer > 0 ? static_cast<std::size_t>(layer) : 0);

    const auto& screen = environment_.screen;
    if (screen.panelsScaleThemselves()) {
        textDebug(fmt::format("Scaling Overlay. x:{}  y:{}", screen.panelScaleX(), screen.panelScaleY()));
        screen.scalePanel(*display_);
    }
}

void XMLOverlay::showMenu(const std::string& menuId) {
    if (menu_) {
        textDebug(name_ + " Showing Menu " + menuId);
        menu_->renderMenu(menuId);
    }
}

void XMLOverlay::close() {
    display_->removeFromParent();
}

void XMLOverlay::onAssetsLoaded() {
    textDebug("OVERLAY - Assets Loaded:" + name_);
    if (!readDocument()) {
        return;
    }
    // Added before the menu, so that it lies behind it.
    drawBackground();
    menu_ = display_->add<MenuScreenManager>(menuServices_, document_, name_);
    placeMenu();
    // A copy, because `checkOverlay` assigns to `location_` while it still reads its argument.
    if (const auto location = location_) {
        checkOverlay(*location);
    }
}

bool XMLOverlay::readDocument() {
    const auto key = name_ + ".xml";
    const auto instance = menuServices_.assets.getInstance(key);
    const auto* text = std::get_if<std::string>(&instance);
    try {
        document_ = common::XmlDocument::parse(text ? *text : "", key);
        config_ = document_.root().child("config");
        // `config_` is an element of `document_`, so the two are replaced together. The later
        // steps read their settings from it.
        if (!config_) {
            throw common::Error(document_.locate(document_.root()) + " has no <config>.");
        }
        return true;
    } catch (const common::Error& error) {
        environment_.runtime.log().error(error.what());
        return false;
    }
}

void XMLOverlay::drawBackground() {
    // For a type other than "black" and "white" the shape stays empty and the panel has no
    // backdrop.
    const auto shape = display_->add<platform::Shape>();
    const auto background = config_.child("background");
    const auto type = common::attribute(background, "type");
    if (type == "black" || type == "white") {
        const platform::Color color{type == "black" ? 0x000000U : 0xFFFFFFU,
                                    common::numberAttribute(background, "alpha")};
        shape->graphics().fillRect(
            {0, 0, environment_.screen.designWidth(), environment_.screen.designHeight()}, color);
    }
}

void XMLOverlay::placeMenu() {
    // Each axis falls back on the document by itself. The fallback is settled once, here, so a
    // later `setAlign` moves nothing.
    if (alignX_ == "useDefault") {
        alignX_ = common::attribute(config_, "alignX");
    }
    if (alignY_ == "useDefault") {
        alignY_ = common::attribute(config_, "alignY");
    }
    const auto& screen = environment_.screen;
    // These are design units: for a design width of 800 and a panel of 300, "right" gives 500 and
    // "center" 250. Any scaling is applied to the whole container when it is shown.
    menu_->setX(
        offsetFor(alignX_, "right", screen.designWidth() - common::numberAttribute(config_, "width")));
    menu_->setY(
        offsetFor(alignY_, "bottom", screen.designHeight() - common::numberAttribute(config_, "height")));
    textDebug("AlignX:" + alignX_);
    textDebug("AlignY:" + alignY_);
    textDebug(fmt::format("Overlay X:{}", menu_->x()));
    textDebug(fmt::format("Overlay Y:{}", menu_->y()));
}

bool XMLOverlay::isVisibleOn(const std::string& location) const {
    const auto listed = common::split(common::attribute(config_, "visibleOn"), ',');
    textDebug("game location:" + location);
    textDebug(fmt::format("visible list:{}", listed.size()));
    for (const auto& item : listed) {
        textDebug("comparing against:" + item);
    }
    // An entry has to equal the location as a whole: "game" does not match "game2".
    return std::ranges::find(listed, location) != listed.end();
}

// A rule of type "determinedByVariable" comes first: the stored value picks `ifTrue` or `ifFalse`,
// and a value not equal to "true" counts as false. The location plays no part then.
std::string XMLOverlay::firstMenu() const {
    const auto rule = config_.child("initialMenu");
    if (common::attributeIs(rule, "type", "determinedByVariable")) {
        const auto variable = environment_.config.replaceText(common::attribute(rule, "varName"));
        return common::attribute(rule,
                                 stores_.valueOf(variable) == platform::Value("true") ? "ifTrue" : "ifFalse");
    }
    // An attribute of `config` named after the location outranks the default. With
    // defaultMenu="home" and game="promo", the location "game" starts on "promo" and others on
    // "home"; with neither attribute it is "root".
    const auto defaultMenu = common::findAttribute(config_, "defaultMenu").value_or("root");
    return location_ ? common::findAttribute(config_, location_->c_str()).value_or(defaultMenu) : defaultMenu;
}

void XMLOverlay::textDebug(const std::string& text) const {
    environment_.debug.textDebug(text);
}

} // namespace host
