/*
 * Sends "appplace" links to a view intent and leaves the others to the system, counting neither.
 */
#pragma once

#include "host/extensions/AndroidOS.h"
#include "host/settings/Environment.h"
#include "host/stores/urlHandlers/URLHandlerBase.h"

namespace host {

/// Opens "appplace://" links through an Android view intent.
class SnappCloudURLHandler final : public URLHandlerBase {
public:
    SnappCloudURLHandler(Environment& environment, QMGameDataAPI& gameData)
        : URLHandlerBase(environment, gameData, Counting::Off, "appplace"), android_(environment.runtime) {}

private:
    // The intent gets the whole link, scheme included, where the Nabi and Nook handlers pass on
    // only the rest.
    void openInStore(const SimpleURL& link) override {
        android_.launchViewIntent(link.toString());
        textDebug(link.toString());
    }

    AndroidOS android_;
};

} // namespace host
