#pragma once

#include "host/extensions/WrapperTools.h"
#include "host/settings/Environment.h"
#include "host/stores/urlHandlers/URLHandlerBase.h"

namespace host {

/// Opens "nabidetails://" and an app id in the Nabi store.
class NabiURLHandler final : public URLHandlerBase {
public:
    NabiURLHandler(Environment& environment, QMGameDataAPI& gameData)
        : URLHandlerBase(environment, gameData, Counting::On, "nabidetails"), tools_(environment.runtime) {}

private:
    void openInStore(const SimpleURL& link) override {
        textDebug("opening package:" + link.rest);
        tools_.launchNabiStore(link.rest);
    }

    WrapperTools tools_;
};

} // namespace host
