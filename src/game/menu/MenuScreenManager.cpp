/*
 * Looks up menus by name and swaps the screen on display for the one asked for. `renderMenu` is
 * the centre: it disposes the old screen, whose exit actions may call `renderMenu` again, and then
 * builds the new one. The prefix in `currentMenuAppend_` selects a variant of each menu, and a
 * resize that changes it renders the same name again.
 */
#include "game/menu/MenuScreenManager.h"

#include "common/Numbers.h"
#include "game/core/ActionManager.h"
#include "game/core/DataXML.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/StatsManager.h"
#include "game/menu/MenuScreen.h"
#include "game/transitions/TransitionManager.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <iterator>

namespace game {

std::shared_ptr<MenuScreenManager> MenuScreenManager::create(Services& services) {
    auto manager = std::make_shared<MenuScreenManager>(services);
    services.lastMenuManager = manager;
    return manager;
}

MenuScreenManager::MenuScreenManager(Services& services)
    : services_(services),
      gameData_(services.configuration.document()),
      currentMenuAppend_(services.state.menuAppend.text()) {
    setVisible(false);
    const GameState& state = services.state;
    if (!state.disableMenuTransitions.isTrue()) {
        add<TransitionManager>(services.runtime, 0, 0, common::toInt32(state.nativeGameWidth),
                               common::toInt32(state.nativeGameHeight));
    }
}

void MenuScreenManager::renderMenu(std::string name, RenderOptions options) {
    // The actions that run here may let go of this manager, or give it another document.
    const auto self = shared_from_this();
    const common::XmlDocument document = gameData_;

    firstMenu_ = false;
    services_.stats.customMetric(name, "menuScreens");
    // Both names are stored before the lookup, so a name that finds nothing now is tried again
    // when the prefix changes.
    services_.state.currentMenuName = name;
    currentMenuName_ = std::move(name);
    const common::XmlElement menu = findMenu(currentMenuName_);
    if (!menu) {
        return;
    }
    recordTransition(menu);

    // Keeps the old screen alive through its disposal, and serves below to notice a nested
    // request.
    const auto previous = currentMenu_;
    if (const auto audio = common::findAttribute(menu, "menuAudio"); audio && !options.skipAudio) {
        services_.actions.doAction("playMenuAudio," + *audio);
    }
    setVisible(true);
    setAlpha(1);
    if (previous) {
        previous->dispose();
        removeChild(*previous);
    }
    // Say B is asked for while A is up, and A's exit action asks for C. The nested call puts C in
    // `currentMenu_`, which then differs from A, so B is never built.
    if (currentMenu_ != previous) {
        return; // One of those actions has asked for another screen, which is up by now.
    }
    const auto screen = std::make_shared<MenuScreen>(services_, document, menu);
    // Stored before it renders, so that an action of the new screen which asks for another one
    // finds this screen and disposes it.
    currentMenu_ = screen;
    // Index 0 puts the screen beneath the manager's other children.
    addChildAt(screen, 0);
    screen->renderMenu();
}

// The prefix applies to the fallback too. With the prefix "m_" and the name "shop", the search
// tries the id "m_shop", then the id "m_root", then the label "m_root".
common::XmlElement MenuScreenManager::findMenu(const std::string& name) const {
    const auto find = [this](const char* key, const std::string& value) {
        return common::findChild(gameData_.root(), "menu", key, currentMenuAppend_ + value);
    };
    if (const auto menu = find("id", name)) {
        return menu;
    }
    const auto root = find("id", "root");
    return root ? root : find("label", "root");
}

// A menu without the attribute only clears the flag. The value of an earlier menu stays in the
// state, so it counts only while its flag is set.
void MenuScreenManager::recordTransition(common::XmlElement menu) {
    GameState& state = services_.state;
    state.useCustomTransition = common::hasAttribute(menu, "transition");
    if (state.useCustomTransition) {
        state.transitionToUse = common::attribute(menu, "transition");
    }
    state.useCustomTransitionTime = common::hasAttribute(menu, "transitionTime");
    if (state.useCustomTransitionTime) {
        state.customTransitionTime = common::numberAttribute(menu, "transitionTime");
    }
}

void MenuScreenManager::stageResized() {
    std::string prefix = services_.state.menuAppend.text();
    if (prefix == currentMenuAppend_) {
        return;
    }
    currentMenuAppend_ = std::move(prefix);
    // A hidden manager just notes the new prefix, which its next render uses.
    if (visible()) {
        renderMenu(currentMenuName_, {.skipTransition = true, .skipAudio = true});
    }
}

void MenuScreenManager::followStageSize() {
    platform::Runtime& runtime = services_.runtime;
    stageResizes_ = runtime.scheduler().listen(runtime.stage().resized, [this] { stageResized(); });
}

void MenuScreenManager::cleanUp() {
    stageResizes_.cancel();
}

// The screen that is up stays on the document it was built from; the new one counts from the next
// `renderMenu`.
void MenuScreenManager::setXML(common::XmlDocument document) {
    gameData_ = std::move(document);
}

void MenuScreenManager::hide() {
    setVisible(false);
    if (currentMenu_) {
        // The disposed screen stays in `currentMenu_` until the next render removes it, and the
        // second disposal there does nothing.
        currentMenu_->dispose();
    }
}

void MenuScreenManager::update() {
    if (currentMenu_) {
        currentMenu_->update();
    }
}

ImageExports MenuScreenManager::exportPNGs() {
    const auto self = shared_from_this();
    const common::XmlDocument document = services_.configuration.document();
    ImageExports images;
    for (const common::XmlElement menu : document.root().children("menu")) {
        // This is a full render, with the menu's audio and its actions, and the screen that was up
        // before is not brought back afterwards.
        renderMenu(common::attribute(menu, "id"));
        if (currentMenu_) {
            std::ranges::move(currentMenu_->exportPNGs(), std::back_inserter(images));
        }
    }
    return images;
}

} // namespace game
