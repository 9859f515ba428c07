#pragma once

#include "host/shell/hosting/AdvertCalls.h"
#include "host/shell/hosting/Hosting.h"
#include "host/shell/hosting/InstalledPackages.h"
#include "host/shell/hosting/Signaller.h"

#include <memory>
#include <string>

namespace platform {
class Object;
class Scope;
struct UncaughtError;
} // namespace platform

namespace host {

class ApiProxy;
class AppController;
class Arguments;
class DirectCalls;
class LocalLoader;
class Splash;

/// The game host: it loads one game at a time, speaks the protocol with it, and shuts it down.
///
/// Whenever the game's code runs it may ask to quit, so any call into the game may end with the game gone.
class GameWrapper {
public:
    static constexpr auto GAME_URL = "game.pak";

    GameWrapper(Services& services, AppController& appController);
    GameWrapper(const GameWrapper&) = delete;
    GameWrapper& operator=(const GameWrapper&) = delete;
    ~GameWrapper();

    /// Shows the splash, unless the store context skips it, and then loads the module at `url`. Where that is
    /// a stored copy of `packagedURL` that cannot be loaded, the packaged module takes its place.
    void loadGame(const std::string& url, const std::string& packagedURL);
    void loadGame(const std::string& url) { loadGame(url, url); }
    /// Ends the game at whatever point it has reached; harmless when there is none.
    void shutdownGame();

    /// Null unless a game's protocol is running.
    const ApiProxy* apiProxy() const { return apiProxy_.get(); }
    /// Dropped unless a game's protocol is running.
    void notifyGame(const std::string& name) const;
    /// Makes `context` the running store context. Throws unless a game's protocol is running.
    void sendPlatformToGame(AppContext& context);
    /// Hears of each message from the game, after the game host has handled it.
    Signaller& signaller() { return signaller_; }

    /// Where the game's top-left corner is on the stage.
    platform::Point gamePosition() const;

    void setGameServices(const GameServices& gameServices) { hosting_.gameServices = &gameServices; }
    InstalledPackages& installedPackages() { return packages_; }
    /// Opens the store's page for another of our apps.
    void onOpenAppPurchasePage(const std::string& packageName) const;

    void onDSOReady() const;
    void onDSOFailed() const;

private:
    void loadAndShowGame();
    void placeGame();
    void onGameLoaded();
    void startProtocol(const std::shared_ptr<platform::Object>& apiClass,
                       const std::shared_ptr<platform::Scope>& gameScope);
    void onGameLoadError(const std::string& reason);
    void onGameError(const platform::UncaughtError& error) const;

    void onGameApiEvent(const std::string& name, const std::string& gameId, const Arguments& arguments);

    Hosting hosting_;
    Environment& environment_;
    AppController& appController_;
    Signaller signaller_;
    AdvertCalls adverts_;
    InstalledPackages packages_;

    std::string gameURL_;
    std::string packagedURL_;
    std::unique_ptr<Splash> splash_;
    std::shared_ptr<LocalLoader> gameLoader_;
    platform::Connections loaderEvents_;
    std::unique_ptr<DirectCalls> directCalls_;
    std::unique_ptr<ApiProxy> apiProxy_;
    bool shuttingDown_ = false;
};

} // namespace host
