/*
 * Tells an item whether its screen is still in use, a destroyed screen counting as inactive, and
 * logs problems with its markup.
 */
#include "game/menu/ItemContext.h"

#include "game/core/Services.h"
#include "game/menu/MenuScreen.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace game {

bool ItemContext::screenIsActive() const {
    const auto screen = menuScreen.lock();
    return screen && screen->active();
}

void ItemContext::report(std::string_view problem) const {
    services.runtime.log().error(fmt::format("{}: {}", document.locate(element), problem));
}

} // namespace game
