#include "game/menu/items/GameElementItem.h"

#include "game/core/ActionManager.h"
#include "game/core/AssetLibrary.h"
#include "game/core/GameElement.h"
#include "game/core/Services.h"

#include <fmt/format.h>

namespace game {

void GameElementItem::created() {
    const auto element = services().assets.getGameElement(attribute("id"));
    if (!element) {
        context().report(fmt::format("there is no game element \"{}\"", attribute("id")));
        return;
    }
    // Either step may replace the screen, and the element may belong to the next one by then.
    element->receiveData(myData());
    if (context().screenIsActive()) {
        services().actions.doAction("gameElementAddedToStage");
    }
    if (context().screenIsActive()) {
        addChild(element);
    }
}

} // namespace game
