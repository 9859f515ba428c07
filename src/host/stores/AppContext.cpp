/*
 * Turns a store's recipe into what its callers ask for: names, site addresses and ways to open
 * links. The constructor builds the store's handler, wraps it in the filter for outside links,
 * then starts loading the packaged list, which reports back through callbacks. Until
 * readDirectLinks has run, and after a failed load, findDirectLink finds nothing. The site
 * addresses are read from the deployment on each call.
 */
#include "host/stores/AppContext.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "common/Xml.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/settings/Environment.h"
#include "host/stores/Store.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace host {

namespace {

constexpr auto DIRECT_LINKS_FILE = "directLinks.xml";

/// The scheme of the store app's links, where the store's default links are made of one.
std::optional<std::string> storeSchemeOf(const Store& store) {
    const auto& [siteSetting, path] = store.defaultDirectLink;
    const auto separator = path.find("://");
    if (!siteSetting.empty() || separator == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path.substr(0, separator));
}

} // namespace

AppContext::AppContext(Environment& environment, QMGameDataAPI& gameData)
    : AppContext(chooseStore(environment), environment, gameData) {}

// The filter is given the handler by reference, so urlHandler_ has to be declared, and thus
// initialised, before outsideLinks_.
AppContext::AppContext(const Store& store, Environment& environment, QMGameDataAPI& gameData)
    : store_(store),
      environment_(environment),
      gameData_(gameData),
      urlHandler_(store.makeURLHandler(environment, gameData)),
      outsideLinks_(std::make_unique<OutsideLinks>(*urlHandler_, storeSchemeOf(store), environment.debug)) {
    loadDirectLinks();
}

PlatformType AppContext::platform() const {
    return store_.platform;
}

std::string AppContext::getPlatformName() const {
    return std::string(platformToString(platform()));
}

bool AppContext::testing() const {
    return platform() == PlatformType::Desktop;
}

bool AppContext::useMoreGames() const {
    return store_.useMoreGames;
}

std::string AppContext::moreGamesBaseURL() const {
    return environment_.runtime.descriptor().deployment("moreGamesSite");
}

std::string AppContext::coinGamesBaseURL() const {
    return environment_.runtime.descriptor().deployment("coinGamesSite");
}

std::string AppContext::inGameAdURL() const {
    const auto server = environment_.runtime.descriptor().deployment("houseAdServer");
    return server.empty() ? "" : server + "selector/ads/?d=" + getPlatformName();
}

std::string AppContext::localAdURL() const {
    return "ads/adverts-" + getPlatformName() + ".xml";
}

// The pointer leads into directLinks_ and may dangle once readDirectLinks appends to it, so use it
// at once rather than keep it.
const AppPurchasePageLinks* AppContext::findDirectLink(const std::string& packageName) const {
    const auto found = std::ranges::find(directLinks_, packageName, &AppPurchasePageLinks::packageName);
    return found == directLinks_.end() ? nullptr : &*found;
}

// Goes straight to the handler, past outsideLinks_, as the list is packaged. A counting handler
// logs a statistic of its own besides this one.
void AppContext::openDirectLink(const AppPurchasePageLinks& link) const {
    gameData_.logStat(QMGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, link.packageName);
    urlHandler_->handleURL(SimpleURL::parseString(link.url));
}

std::optional<std::string> AppContext::defaultDirectLink() const {
    const auto& [siteSetting, path] = store_.defaultDirectLink;
    const auto site = siteSetting.empty() ? "" : environment_.runtime.descriptor().deployment(siteSetting);
    if (path.empty() || (site.empty() && !siteSetting.empty())) {
        return std::nullopt;
    }
    return site + std::string(path);
}

// Starts with "&", so it fits only links that already have a query. "%3D" is an encoded "=", which
// keeps "utm_source=" and the id together as the value of "referrer".
std::string AppContext::referrerTag() const {
    return "&referrer=utm_source%3D" + environment_.settings.applicationId();
}

void AppContext::loadDirectLinks() {
    directLinksLoad_ = environment_.runtime.loader().loadBytes(
        DIRECT_LINKS_FILE,
        {
            .done = [this](const std::string& text) { readDirectLinks(text); },
            .failed = [this](const auto&) { environment_.debug.textDebug("Error loading direct link XML."); },
        });
}

void AppContext::readDirectLinks(const std::string& text) {
    environment_.debug.textDebug("links loaded");
    common::XmlDocument document;
    try {
        document = common::XmlDocument::parse(common::withoutByteOrderMark(text), DIRECT_LINKS_FILE);
    } catch (const common::Error& error) {
        environment_.debug.textDebug("Could not parse direct link xml data.");
        environment_.runtime.log().error(error.what());
    }
    const auto tag = platform() == PlatformType::GooglePlay ? referrerTag() : "";
    // A named variable, as the c_str() pointer has to stay valid through the loop.
    const auto platformName = getPlatformName();
    for (const auto links : document.root().children(platformName.c_str())) {
        for (const auto link : links.children("link")) {
            directLinks_.push_back({common::attribute(link, "name"), common::attribute(link, "uri") + tag});
        }
    }
}

} // namespace host
