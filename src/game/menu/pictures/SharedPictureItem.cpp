#include "game/menu/pictures/SharedPictureItem.h"

#include "game/core/AssetLibrary.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/menu/pictures/Cutting.h"
#include "game/menu/pictures/Framing.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/markup/ItemMarkup.h"

namespace game {

void SharedPictureItem::create() {
    CustomButton::create();
    const auto picture = services().assets.getBitmap(attribute("source"));
    const platform::Rect area = platform::itemBox(myData());
    if (!picture || area.empty()) {
        return;
    }
    const platform::Size box{area.width, area.height};
    const double cropStyle = services().state.get("sharedPictureCropStyle").toNumber();
    const auto framing = Framing::ofStyle(cropStyle, {picture->width(), picture->height()}, box);
    if (!framing) {
        return;
    }
    if (framing->backing) {
        add<platform::Shape>()->graphics().fillRect(area, *framing->backing);
    }
    add<platform::Picture>(fitInto(*cutOut(*picture, framing->region), box, framing->fit));
}

} // namespace game
