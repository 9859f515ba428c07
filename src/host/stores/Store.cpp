/*
 * Holds the constant recipes of the stores and the table that maps the setting "ctx" to one of
 * them. AppContext keeps a reference to the chosen recipe and calls its function pointer to make
 * the link handler. Settings may share a recipe, so the platform name that servers see can differ
 * from the setting.
 */
#include "host/stores/Store.h"

#include "host/settings/Environment.h"
#include "host/stores/urlHandlers/NabiURLHandler.h"
#include "host/stores/urlHandlers/NookURLHandler.h"
#include "host/stores/urlHandlers/SnappCloudURLHandler.h"
#include "host/stores/urlHandlers/StandardURLHandler.h"
#include "host/stores/urlHandlers/iOSURLHandler.h"

namespace host {

namespace {

// A constructor has no address to store, so each instance wraps one in a function with the
// signature that Store::makeURLHandler needs.
template <typename Handler>
std::unique_ptr<IURLHandler> make(Environment& environment, QMGameDataAPI& gameData) {
    return std::make_unique<Handler>(environment, gameData);
}

constexpr auto STANDARD = make<StandardURLHandler>;
constexpr Store::LinkPrefix AMAZON_LINK{"amazonStoreSite", "gp/mas/dl/android?p="};

struct Choice {
    std::string_view ctx;
    const Store& store;
    const char* debugLine;
};

// The first match wins. "appebee" takes the Google Play recipe, so it reports itself as
// "googleplay" and also gets that store's links and referrer tag.
constexpr Choice CHOICES[] = {
    {"nook", nookContext, "Nook Context"},
    {"nookhub", nookContext, "NookHub Context"},
    {"amazon", amazonContext, "Amazon Context"},
    {"appworld", appWorldContext, "AppWorld Context"},
    {"nabi", nabiContext, "Nabi Context"},
    {"googleplay", googlePlayContext, "Google Context"},
    {"tstore", tstoreContext, "tStore Context"},
    {"appebee", googlePlayContext, "appebee Context"},
    {"ark", arkContext, "Ark Context"},
    {"meep", meepContext, "Meep Context"},
    {"mobil8", mobil8Context, "Mobil8 Context"},
    {"opera", operaContext, "Opera Context"},
    {"synapsy", synapsyContext, "Synapsy"},
    {"mobiroo", mobirooContext, "Ark Context"},
    {"samsung", samsungContext, "Samsung Context"},
    {"desktop", desktopContext, "Desktop Context"},
    {"snappcloud", snappCloudContext, "SnappCloud Context Created"},
    {"ios", iOSContext, "iOS Context Created"},
};

} // namespace

// These have external linkage only because Store.h declares them extern; a constexpr variable is
// otherwise local to its file.
constexpr Store amazonContext{PlatformType::Amazon, STANDARD, AMAZON_LINK};
constexpr Store appWorldContext{PlatformType::AppWorld, STANDARD};
// With useMoreGames off, the more-games panel shows a picture instead of the web page.
constexpr Store arkContext{.platform = PlatformType::Ark, .makeURLHandler = STANDARD, .useMoreGames = false};
constexpr Store desktopContext{PlatformType::Desktop, STANDARD, AMAZON_LINK};
constexpr Store googlePlayContext{
    PlatformType::GooglePlay, STANDARD, {"googlePlaySite", "store/apps/details?id="}};
constexpr Store iOSContext{PlatformType::Ios, make<iOSURLHandler>};
// The empty site marks the path as a full link, from which AppContext takes "meepstore" as a
// scheme that outside links may use.
constexpr Store meepContext{PlatformType::Meep, STANDARD, {"", "meepstore://details?id="}};
constexpr Store mobil8Context{
    .platform = PlatformType::Mobile8, .makeURLHandler = STANDARD, .useMoreGames = false};
// The servers and the packaged lists know Mobiroo as "ark".
constexpr Store mobirooContext{PlatformType::Ark, STANDARD};
// There is no prefix, so defaultDirectLink() returns nothing; outside links to this store are let
// through by the handler's isStoreLink instead.
constexpr Store nabiContext{PlatformType::Nabi, make<NabiURLHandler>};
constexpr Store nookContext{PlatformType::Nook, make<NookURLHandler>};
constexpr Store operaContext{PlatformType::Opera, STANDARD, {"operaStoreSite", "en_ua/?package="}};
constexpr Store samsungContext{PlatformType::Samsung, STANDARD, {"", "samsungapps://ProductDetail/"}};
constexpr Store snappCloudContext{PlatformType::SnappCloud, make<SnappCloudURLHandler>};
constexpr Store synapsyContext{PlatformType::Synapsy, STANDARD, {"synapsyStoreSite", "apk/"}};
constexpr Store tstoreContext{PlatformType::TStore, STANDARD};

const Store& chooseStore(const Environment& environment) {
    for (const auto& choice : CHOICES) {
        if (environment.settings.is("ctx", choice.ctx)) {
            environment.debug.textDebug(choice.debugLine);
            return choice.store;
        }
    }
    environment.debug.textDebug("Unkown Context");
    return desktopContext;
}

} // namespace host
