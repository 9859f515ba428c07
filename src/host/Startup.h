#pragma once

#include "host/DebugOutput.h"
#include "host/DeviceStoreSync.h"
#include "host/adservices/AdNetworks.h"
#include "host/apis/DeviceStores.h"
#include "host/apis/QMCoinsAPI.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/apis/ReferralExtension.h"
#include "host/extensions/Flurry.h"
#include "host/extensions/PAVI.h"
#include "host/extensions/RateBox.h"
#include "host/extensions/ScreenAnalytics.h"
#include "host/extensions/WrapperTools.h"
#include "host/gameservices/EasyPushNotificationManager.h"
#include "host/gameservices/GameServices.h"
#include "host/gameservices/PollChannels.h"
#include "host/gameservices/QuickLaunchManager.h"
#include "host/shell/Services.h"

#include <memory>
#include <optional>

namespace host {

class AppController;

/// Starts the host's services in their order, and owns them. What talks to servers starts at once; the rest
/// follows a second later, when the window has settled.
class Startup {
public:
    /// Reads the settings and shows "Loading..." in `root`.
    Startup(platform::Runtime& runtime, platform::Container& root);
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;
    ~Startup();

    /// Sets the timer of the delayed start-up, too.
    void immediateStartup();

    Environment& environment() { return environment_; }
    /// Null until the delayed start-up, like the app controller.
    Services* services() { return services_ ? &*services_ : nullptr; }
    AppController* appController() const { return appController_.get(); }

private:
    void startDSO();
    void delayedStartup();
    void setUpStage();
    void startStatistics();
    void setUpOverlays();
    void createAppController();
    void notifyGame(const std::string& name) const;
    void textDebug(const std::string& text) const { environment_.debug.textDebug(text); }

    // Each may use those above it. Those that act as they are made are made at their step of the start-up.
    Environment environment_;
    WrapperTools tools_;
    DebugOutput debugOutput_;
    std::shared_ptr<platform::TextField> loadingText_;
    PAVI pavi_;
    ReferralExtension referral_;
    QMGameDataAPI gameData_;
    QMCoinsAPI coins_;
    RateBox rateBox_;
    Flurry flurry_;
    ScreenAnalytics analytics_;
    DeviceStores stores_;
    std::optional<AppContext> context_;
    std::optional<AdNetworks> ads_;
    std::optional<OverlayManager> overlays_;
    std::optional<QuickLaunchManager> quickLaunch_;
    std::optional<GameServices> gameServices_;
    std::optional<EasyPushNotificationManager> push_;
    QMNotifyExtension::SharedContext notifyContext_;
    std::optional<Services> services_;
    std::unique_ptr<AppController> appController_;
    std::optional<DeviceStoreSync> storeSync_;
    platform::Connections connections_;
};

} // namespace host
