#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// The Huale network's SDK, which besides adverts brings a more-games screen and a quit dialog of its own.
class HualeExtension {
public:
    /// Throws a `common::Error` when the extension is absent.
    explicit HualeExtension(platform::Runtime& runtime);

    void showInterstitial() const;
    /// Throws a `common::Error` when the SDK cannot show its screen.
    void showMoreGames() const;
    void quit() const;

private:
    Bridge bridge_;
};

} // namespace host
