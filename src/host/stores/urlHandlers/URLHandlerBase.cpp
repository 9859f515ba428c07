/*
 * Counts a link if the store's handler asked for that, then sends it either to the store's own
 * opening method or to the system.
 */
#include "host/stores/urlHandlers/URLHandlerBase.h"

#include "host/apis/QMGameDataAPI.h"
#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/window/WindowSystem.h"

namespace host {

URLHandlerBase::URLHandlerBase(Environment& environment, QMGameDataAPI& gameData, Counting counting,
                               std::optional<std::string> storeProtocol)
    : environment_(environment),
      gameData_(gameData),
      counting_(counting),
      storeProtocol_(std::move(storeProtocol)) {}

void URLHandlerBase::handleURL(const SimpleURL& link) {
    if (counting_ == Counting::On) {
        gameData_.logStat(QMGameDataAPI::STAT_HANDLE_URL, link.rest);
    }
    if (isStoreLink(link)) {
        openInStore(link);
    } else {
        environment_.runtime.windows().openLink(link.toString());
    }
}

bool URLHandlerBase::isStoreLink(const SimpleURL& link) const {
    // The first test matters: two empty optionals are equal, so a link without a protocol would
    // otherwise count as a store link.
    return storeProtocol_ && link.protocol == storeProtocol_;
}

void URLHandlerBase::textDebug(const std::string& text) const {
    environment_.debug.textDebug(text);
}

} // namespace host
