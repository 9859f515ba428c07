#pragma once

#include "host/adservices/IntersitialAdBase.h"
#include "host/adservices/IntersitialAdManager.h"

#include <memory>
#include <vector>

namespace host {

/// The ad networks that the settings name, and the mediation that chooses among them.
class AdNetworks {
public:
    /// A network that cannot be set up is logged and left out.
    AdNetworks(Environment& environment, AdHost host);

    IntersitialAdManager& mediation() { return mediation_; }

private:
    IntersitialAdManager mediation_;
    std::vector<std::unique_ptr<IntersitialAdBase>> adapters_;
};

} // namespace host
