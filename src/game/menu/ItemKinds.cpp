/*
 * Turns the `type` of an item element into an object of the matching class. A constant table pairs
 * each type name with a factory function, and `makeItem` searches it from the top and calls the
 * factory that it finds. The item comes back unbuilt, and the caller has to call `build`.
 */
#include "game/menu/ItemKinds.h"

#include "common/Error.h"
#include "game/menu/effects/FlintEffectItem.h"
#include "game/menu/items/CPMStarItem.h"
#include "game/menu/items/CPMStarItem2.h"
#include "game/menu/items/CustomBar.h"
#include "game/menu/items/CustomButtonWithStates.h"
#include "game/menu/items/CustomIndicator.h"
#include "game/menu/items/CustomStateButton.h"
#include "game/menu/items/CustomTextInput.h"
#include "game/menu/items/GameElementItem.h"
#include "game/menu/pictures/GallerySelectorItem.h"
#include "game/menu/pictures/HiddenObjectSceneSelectorItem.h"
#include "game/menu/pictures/SceneSelectorItem.h"
#include "game/menu/pictures/SceneViewItem.h"
#include "game/menu/pictures/SharedPictureItem.h"

#include <fmt/format.h>

#include <string_view>

namespace game {
namespace {

// The view and the plain function pointer own nothing, which lets the table be a compile-time
// constant; the names are literals and last as long as the program.
struct ItemKind {
    std::string_view type;
    std::shared_ptr<MenuItemBase> (*make)(const ItemContext&);
};

// Gives every class the same signature. `Item` must derive from `MenuItemBase` and be
// constructible from a context.
template <typename Item>
std::shared_ptr<MenuItemBase> make(const ItemContext& context) {
    return std::make_shared<Item>(context);
}

// Names match exactly, including case. A new kind needs a row here and its header above.
constexpr ItemKind KINDS[] = {
    {"static", make<MenuItemBase>},
    {"button", make<CustomButton>},
    {"stateButton", make<CustomStateButton>},
    {"stateButton2", make<CustomButtonWithStates>},
    {"indicator", make<CustomIndicator>},
    {"bar", make<CustomBar>},
    {"textInput", make<CustomTextInput>},
    {"gameElement", make<GameElementItem>},
    {"flintEffect", make<FlintEffectItem>},
    {"cpmstar", make<CPMStarItem>},
    {"cpmstar2", make<CPMStarItem2>},
    {"sceneSelector", make<SceneSelectorItem>},
    {"hoSceneSelector", make<HiddenObjectSceneSelectorItem>},
    {"gallerySelector", make<GallerySelectorItem>},
    {"sceneViewer", make<SceneViewItem>},
    {"sharedPicture", make<SharedPictureItem>},
};

} // namespace

std::shared_ptr<MenuItemBase> makeItem(const ItemContext& context) {
    const std::string type = common::attribute(context.element, "type");
    for (const ItemKind& kind : KINDS) {
        if (kind.type == type) {
            return kind.make(context);
        }
    }
    // `MenuItem::buildItem` catches this, reports it and leaves that one container empty, so the
    // other items of the screen still appear.
    throw common::Error(fmt::format("there is no item type \"{}\"", type));
}

} // namespace game
