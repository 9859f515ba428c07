#pragma once

#include "host/stores/IURLHandler.h"

#include <optional>
#include <string>

namespace platform {
struct Navigation;
}

namespace host {

class DebugLog;

/// The one way to the store's link handler for links that come from outside the installation: house-ad
/// feeds, push payloads, the pages of the web views, the servers' messages. Such content travels over plain
/// http, so whoever is on the network may write it. It may open a web page, or a link of the kind that the
/// store itself makes; any other scheme (a file, a program, another app's protocol, a bare path) would let
/// that stranger choose what the device opens, and is refused with a debug line. Links from the game's own
/// content go to the handler directly.
class OutsideLinks final : public IURLHandler {
public:
    /// `storeScheme` is that of the store app's own links, where the store makes such links.
    OutsideLinks(IURLHandler& handler, std::optional<std::string> storeScheme, const DebugLog& debug);

    bool allows(const SimpleURL& link) const;
    void handleURL(const SimpleURL& link) override;
    /// A page's navigation leaves the page only when the player started it, or when the server redirected
    /// the page's own load; a script alone opens nothing.
    void handleNavigation(const platform::Navigation& navigation);

private:
    IURLHandler& handler_;
    std::optional<std::string> storeScheme_;
    const DebugLog& debug_;
};

} // namespace host
