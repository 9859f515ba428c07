#pragma once

#include "host/stores/PlatformType.h"

#include <memory>
#include <string_view>

namespace host {

class IURLHandler;
class QMGameDataAPI;
struct Environment;

/// The recipe for the context of one app store.
struct Store {
    /// What precedes a package name in the store's links.
    struct LinkPrefix {
        std::string_view
            site; ///< The deployment setting with the store's site; empty for a store app's scheme.
        std::string_view path; ///< Empty where links cannot be made up.
    };

    PlatformType platform;
    std::unique_ptr<IURLHandler> (*makeURLHandler)(Environment&, QMGameDataAPI&);
    LinkPrefix defaultDirectLink = {};
    bool useMoreGames = true;
};

extern const Store amazonContext;
extern const Store appWorldContext;
extern const Store arkContext;
extern const Store desktopContext;
extern const Store googlePlayContext;
extern const Store iOSContext;
extern const Store meepContext;
extern const Store mobil8Context;
extern const Store mobirooContext;
extern const Store nabiContext;
extern const Store nookContext;
extern const Store operaContext;
extern const Store samsungContext;
extern const Store snappCloudContext;
extern const Store synapsyContext;
extern const Store tstoreContext;

/// The store that the setting `ctx` names, or else the desktop. The debug log is told which.
const Store& chooseStore(const Environment& environment);

} // namespace host
