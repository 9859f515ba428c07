#pragma once

#include "platform/display/Container.h"

#include <memory>
#include <string>

namespace platform {
struct Navigation;
class WebView;
} // namespace platform

namespace host {

class AppContext;
class ICommand;
class QMGameDataAPI;
class StatusText;
struct Environment;

/// The panel that lists our other games: a web page or, where the store allows none, a picture. It opens when
/// it reaches the stage, and is used once.
class MoreGamesShim : public platform::Container {
public:
    static constexpr int VERSION = 2;

    struct Options {
        platform::Rect area;
        std::shared_ptr<ICommand> closeCommand;
        std::string baseAddress; ///< Empty for the store context's.
    };

    MoreGamesShim(Environment& environment, const AppContext& context, QMGameDataAPI& gameData,
                  Options options);

    const platform::Rect& pageArea() const { return pageArea_; }
    const std::string& pageAddress() const { return pageAddress_; }

private:
    void open();
    void showPicture();
    void loadPage();
    void onLoadComplete();
    void onLoadError();
    void onNavigation(platform::Navigation& navigation);
    void close();
    void cleanUp();

    Environment& environment_;
    const AppContext& context_;
    QMGameDataAPI& gameData_;
    std::shared_ptr<ICommand> closeCommand_;
    platform::Rect pageArea_;
    std::string pageAddress_;
    std::shared_ptr<StatusText> status_;
    std::shared_ptr<platform::WebView> webView_;
    bool failed_ = false;
    bool completed_ = false;
    platform::Connection completions_;
    platform::Connections connections_;
};

} // namespace host
