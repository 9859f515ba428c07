#pragma once

#include "host/adservices/IntersitialAdBase.h"

namespace host {

/// The partner's network. It shows nothing itself: it has the mediation send every interstitial to the
/// partner's extension.
class VROHeraldAd final : public IntersitialAdBase {
public:
    explicit VROHeraldAd(IntersitialAdManager& mediation);
};

} // namespace host
