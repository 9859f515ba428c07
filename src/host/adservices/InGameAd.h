#pragma once

#include "host/settings/ConsoleLog.h"

#include <memory>
#include <string>

namespace platform {
class Container;
struct Failure;
} // namespace platform

namespace host {

class AdvertRotator;
class AppContext;
struct Environment;
class QMGameDataAPI;

/// One banner of our own adverts, taken from the house-ad feed or, failing that, from the packaged list.
class InGameAd {
public:
    /// `gameId` tells the feed who is asking.
    InGameAd(Environment& environment, AppContext& context, QMGameDataAPI& gameData, std::string gameId);
    InGameAd(const InGameAd&) = delete;
    InGameAd& operator=(const InGameAd&) = delete;
    /// Takes the banner off the stage.
    ~InGameAd();

    /// Places the banner and loads its list. It appears when the list has come, unless it is hidden by then.
    void loadAndShowAd(int x, int y);
    /// Puts the banner directly above the game or the picker.
    void showAd();
    void hideAd();
    void showNextAd();
    /// Ends a banner that has been placed: from then on nothing that it is asked has any effect.
    void shutdownAd();

    /// Where the lines for the test console go: at first, to the console log.
    std::function<void(const std::string&, LogLevel)> log;

private:
    void loadFeed();
    void loadPackagedList();
    void fallBack();
    void receiveList(const std::string& text);
    void receiveFailure(const platform::Failure& failure);
    void removeBanner();

    Environment& environment_;
    AppContext& context_;
    QMGameDataAPI& gameData_;
    std::string gameId_;
    std::shared_ptr<platform::Container> container_;
    std::shared_ptr<AdvertRotator> adRotator_;
    platform::Connection listLoad_;
    bool fellBack_ = false;
    /// Whether the list on its way is the feed's, whose links come from outside the installation.
    bool fromFeed_ = false;
    bool visible_ = false;
    bool disposed_ = false;
};

} // namespace host
