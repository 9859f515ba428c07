#pragma once

#include "host/shell/AppController.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <string>

namespace platform {
enum class ScaleMode;
}

namespace host {

class DailyLevelUpdater;
class InGameAd;
class LocalLoader;
class PickerWalker;
class WebViewReviews;

/// Shows a picker of several games, runs the one that the player picks, and returns to the picker when it
/// quits.
class MultiAppController final : public AppController {
public:
    explicit MultiAppController(Services& services);
    ~MultiAppController() override;

    void start() override;

    /// The banner and the news view go and come with the picker.
    void hidePicker();
    void showPicker();

    void showMoreGames(const std::string& category = "", const std::string& baseAddress = "") override;
    void showMoreGamesCategory(const std::string& category) { showMoreGames(category); }
    void showMorePocketChangeGames();
    void closeMoreGames() override;

    // What the picker's children ask for.
    void onShowAd(double x, double y, const std::string& feedType);
    void onShowNextAd();
    void shutDownAd();
    /// There is one news view: it keeps the area and the address of the first call.
    void onShowWebView(const platform::Rect& area, const std::string& address);
    /// Takes down the banner and the news view of a page that is being left.
    void clearItems();
    /// Only a direct link will do here.
    void onOpenAppPurchasePage(const std::string& packageName);

private:
    void onWaitComplete();
    void startItUp();
    void loadPicker(const std::string& address);
    void onComboPickerLoaded();
    void onComboPickerLoadError(const std::string& address, const std::string& reason);
    void placePicker();
    bool pickerIsHidden() const;
    void showNewsOnPicker() const;

    void onGameQuit() override;
    bool onBackDeclinedByGame() override;
    bool onBackWithoutGame() override;

    platform::Connection wait_;
    std::unique_ptr<DailyLevelUpdater> updater_;
    std::shared_ptr<LocalLoader> comboPickerLoader_;
    platform::Connections loaderEvents_;
    std::unique_ptr<PickerWalker> walker_;
    platform::ScaleMode pickerScaleMode_{};
    std::unique_ptr<InGameAd> inGameAd_;
    std::unique_ptr<WebViewReviews> webViewReview_;
    bool showingReview_ = false;
};

} // namespace host
