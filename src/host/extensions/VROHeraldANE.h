#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// The partner's ad extension. It reports nothing back, so an advert that fails has no backup.
class VROHeraldANE {
public:
    explicit VROHeraldANE(platform::Runtime& runtime) : runtime_(runtime) {}

    void showAd();

private:
    platform::Runtime& runtime_;
    std::optional<Bridge> bridge_;
};

} // namespace host
