/*
 * Builds an adapter for each ad network whose setting is present and ties it to one shared
 * mediation object. The constructor walks a fixed table, and each row supplies the setting, the
 * function that makes the adapter and the line to log on failure. The adapters live in a vector
 * beside the mediation they were given.
 */
#include "host/adservices/AdNetworks.h"

#include "common/Error.h"
#include "host/adservices/networks/AdBudizAd.h"
#include "host/adservices/networks/AdMobAd.h"
#include "host/adservices/networks/AppNextAd.h"
#include "host/adservices/networks/ApplovinAd.h"
#include "host/adservices/networks/ChartBoostAd.h"
#include "host/adservices/networks/FuseBoxAd.h"
#include "host/adservices/networks/GameHouseAd.h"
#include "host/adservices/networks/HeyzapAd.h"
#include "host/adservices/networks/HualeAd.h"
#include "host/adservices/networks/MediaBrixAd.h"
#include "host/adservices/networks/MobileCoreAd.h"
#include "host/adservices/networks/VROHeraldAd.h"
#include "host/adservices/networks/VungleAd.h"
#include "host/settings/Environment.h"

namespace host {

namespace {

using Adapters = std::vector<std::unique_ptr<IntersitialAdBase>>;

template <typename Adapter>
void add(IntersitialAdManager& mediation, Adapters& adapters) {
    // If the adapter's constructor throws, nothing is pushed, so the vector holds no half-made
    // entry.
    adapters.push_back(std::make_unique<Adapter>(mediation));
}

/// It is in the registry before its `init` runs, so it is kept even if that fails.
void addMediaBrix(IntersitialAdManager& mediation, Adapters& adapters) {
    add<MediaBrixAd>(mediation, adapters);
    // The cast is valid because `add` has just put a `MediaBrixAd` at the back.
    static_cast<MediaBrixAd&>(*adapters.back()).init();
}

// The function pointer lets adapters of different types share one table, with a plain template
// instance for most rows and a special function where a second step is needed.
struct Network {
    std::string_view setting;
    void (*add)(IntersitialAdManager&, Adapters&);
    const char* failureLine;
};

/// In the order of their making: the first becomes the mediation's default.
constexpr Network NETWORKS[] = {
    {"adm", add<AdMobAd>, "Error setting up admob newtork"},
    {"apn", add<AppNextAd>, "Error setting up appnext ad"},
    {"hua", add<HualeAd>, "Error setting up HualeAd newtork"},
    {"mbr", addMediaBrix, "Error setting up mediaBrix newtork"},
    {"adb", add<AdBudizAd>, "Error setting up adbuddiz newtork"},
    {"fus", add<FuseBoxAd>, "Error setting up fuseboxAd"},
    {"gho", add<GameHouseAd>, "Error setting up gamehouse newtork"},
    {"vun", add<VungleAd>, "Error setting up vungle newtork"},
    {"lov", add<ApplovinAd>, "Error setting up applovin newtork"},
    {"cbi", add<ChartBoostAd>, "Error setting up chartboost ad newtork"},
    {"zap", add<HeyzapAd>, "Error setting up heyzapad newtork"},
    {"mco", add<MobileCoreAd>, "Error setting up mobilecore newtork"},
    {"vro", add<VROHeraldAd>, "Error setting up ad newtork"},
};

} // namespace

AdNetworks::AdNetworks(Environment& environment, AdHost host) : mediation_(environment, std::move(host)) {
    // The table sets the order, not the settings: with `vun` and `apn` both present, AppNext is
    // still made before Vungle.
    for (const Network& network : NETWORKS) {
        // Only the presence of the key counts here; its value is not looked at.
        if (!environment.settings.has(network.setting)) {
            continue;
        }
        try {
            network.add(mediation_, adapters_);
        } catch (const common::Error&) {
            environment.debug.textDebug(network.failureLine);
        }
    }
}

} // namespace host
