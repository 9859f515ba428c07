/*
 * Passes a link on to the store's handler if allows() accepts it, and otherwise only logs it. Web
 * views come in through handleNavigation, which first drops navigations caused by the page alone.
 */
#include "host/stores/OutsideLinks.h"

#include "common/Url.h"
#include "host/settings/DebugLog.h"
#include "platform/web/WebView.h"

namespace host {

OutsideLinks::OutsideLinks(IURLHandler& handler, std::optional<std::string> storeScheme,
                           const DebugLog& debug)
    : handler_(handler), storeScheme_(std::move(storeScheme)), debug_(debug) {}

// storeScheme_ is tested before the comparison because two empty optionals are equal: without
// that, a bare path would pass in a store that has no scheme.
bool OutsideLinks::allows(const SimpleURL& link) const {
    // The whole link is judged: "file:/x" or "ghelp:x" has no "://" and so no protocol of its own.
    return common::isWebAddress(link.toString()) || handler_.isStoreLink(link) ||
           (storeScheme_ && link.protocol == storeScheme_);
}

void OutsideLinks::handleURL(const SimpleURL& link) {
    if (allows(link)) {
        handler_.handleURL(link);
    } else {
        debug_.textDebug("Refused a link from outside the app:" + link.toString());
    }
}

void OutsideLinks::handleNavigation(const platform::Navigation& navigation) {
    if (navigation.cause == platform::NavigationCause::Page) {
        debug_.textDebug("Refused a page's navigation that the player did not start:" + navigation.address);
    } else {
        handleURL(SimpleURL::parseString(navigation.address));
    }
}

} // namespace host
