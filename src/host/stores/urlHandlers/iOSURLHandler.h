#pragma once

#include "host/stores/urlHandlers/URLHandlerBase.h"

namespace host {

/// Hands links to the system without counting them, and drops those of the protocol "something".
class iOSURLHandler final : public URLHandlerBase {
public:
    iOSURLHandler(Environment& environment, QMGameDataAPI& gameData)
        : URLHandlerBase(environment, gameData, Counting::Off, "something") {}
};

} // namespace host
