#pragma once

#include "host/stores/urlHandlers/URLHandlerBase.h"

namespace host {

/// Hands every link to the system.
class StandardURLHandler final : public URLHandlerBase {
public:
    StandardURLHandler(Environment& environment, QMGameDataAPI& gameData)
        : URLHandlerBase(environment, gameData, Counting::On) {}
};

} // namespace host
