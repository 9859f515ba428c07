#pragma once

#include "host/stores/IURLHandler.h"
#include "host/stores/OutsideLinks.h"
#include "host/stores/PlatformType.h"
#include "platform/loop/Connection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Environment;
struct Store;
class QMGameDataAPI;

/// Where a store sells one of our other apps.
struct AppPurchasePageLinks {
    std::string packageName;
    std::string url;
};

/// All that differs from one app store to the next: the platform's name, its links and how they open.
class AppContext {
public:
    /// Makes the context that the setting `ctx` names, and starts loading its direct links.
    AppContext(Environment& environment, QMGameDataAPI& gameData);
    /// Makes the context of `store` whatever the settings say.
    AppContext(const Store& store, Environment& environment, QMGameDataAPI& gameData);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    PlatformType platform() const;
    std::string getPlatformName() const;
    /// For links from the installation: the packaged direct links, the game's content.
    IURLHandler& urlHandler() const { return *urlHandler_; }
    /// For links from anywhere else.
    OutsideLinks& outsideLinks() const { return *outsideLinks_; }

    /// Whether the app controller opens the test console.
    bool testing() const;
    /// False where the store forbids pages that lead to other stores.
    bool useMoreGames() const;

    /// The sites that list our other games, and those with coins. Empty when the deployment names none.
    std::string moreGamesBaseURL() const;
    std::string coinGamesBaseURL() const;
    /// The house-ad feed, up to and including "?d=" and the platform's name. Empty when the deployment
    /// names no house-ad server.
    std::string inGameAdURL() const;
    /// The packaged list of house ads.
    std::string localAdURL() const;

    /// Empty until "directLinks.xml" has loaded.
    const std::vector<AppPurchasePageLinks>& directLinks() const { return directLinks_; }
    /// The first direct link for the package, or null.
    const AppPurchasePageLinks* findDirectLink(const std::string& packageName) const;
    /// Opens the link, and reports that as a statistic.
    void openDirectLink(const AppPurchasePageLinks& link) const;
    /// What precedes a package name in this store's links, where such links can be made up.
    std::optional<std::string> defaultDirectLink() const;
    /// The tail by which a store learns that this app sent the visitor.
    std::string referrerTag() const;

    /// How far down the centred game or picker sits.
    int yOffset = 0;
    bool wrapperTapToResume = false;
    bool skipSplash = false;
    /// The developer whose games the more-games page lists.
    std::optional<std::string> developer;

private:
    void loadDirectLinks();
    void readDirectLinks(const std::string& text);

    const Store& store_;
    Environment& environment_;
    QMGameDataAPI& gameData_;
    std::unique_ptr<IURLHandler> urlHandler_;
    std::unique_ptr<OutsideLinks> outsideLinks_;
    std::vector<AppPurchasePageLinks> directLinks_;
    platform::Connection directLinksLoad_;
};

} // namespace host
