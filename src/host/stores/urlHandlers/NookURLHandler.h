#pragma once

#include "host/extensions/Bridge.h"
#include "host/settings/Environment.h"
#include "host/stores/urlHandlers/URLHandlerBase.h"

namespace host {

/// Opens "nookdetails://" and a product id in the Nook shop.
class NookURLHandler final : public URLHandlerBase {
public:
    NookURLHandler(Environment& environment, QMGameDataAPI& gameData)
        : URLHandlerBase(environment, gameData, Counting::On, "nookdetails"),
          deviceTools_(environment.runtime, "sdk.nooktools") {}

private:
    void openInStore(const SimpleURL& link) override { deviceTools_.attempt("openShopDetails", {link.rest}); }

    Bridge deviceTools_;
};

} // namespace host
