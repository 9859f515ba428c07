/*
 * Hands the runtime's module to the asset library first, then the struct's two lists under the
 * keys "images" and "differences".
 */
#include "game/core/assets/InitMainAssets.h"

#include "game/core/AssetLibrary.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"

namespace game {

void InitMainAssets::registerWith(Services& services) const {
    services.assets.registerModule(*services.runtime.module());
    services.assets.registerDataArray("images", imageArray);
    services.assets.registerDataArray("differences", differenceArray);
}

} // namespace game
