#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// The Huale network's SDK, which besides adverts brings a more-games screen and a quit dialog of its own.
/// Everything here throws a `common::Error` when the extension is absent or fails.
class HualeExtension {
public:
    explicit HualeExtension(platform::Runtime& runtime);

    void showInterstitial() const;
    void showMoreGames() const;
    void quit() const;

private:
    Bridge bridge_;
};

} // namespace host
