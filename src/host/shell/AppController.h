#pragma once

#include "host/shell/GameWrapper.h"

#include <memory>
#include <string>

namespace platform {
struct KeyEvent;
}

namespace host {

class MoreGamesShim;
class ResumeOverlay;
class TestHarness;

/// The flow of the app around a game: pausing and resuming, the back key, more games, quitting. A subclass
/// says what is started, and what follows when a game quits.
class AppController {
public:
    explicit AppController(Services& services);
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;
    virtual ~AppController();

    virtual void start() {}

    GameWrapper& gameWrapper() { return gameWrapper_; }
    void loadGame(const std::string& path) { gameWrapper_.loadGame(path); }
    /// `path` may be a stored copy of `packagedPath`, which takes its place when it cannot be loaded.
    void loadGame(const std::string& path, const std::string& packagedPath) {
        gameWrapper_.loadGame(path, packagedPath);
    }
    void notifyGame(const std::string& name) const { gameWrapper_.notifyGame(name); }
    void pauseGame();
    void resumeGame();
    void quitGame();
    void quitApp();

    /// Every category has the same page. An empty `baseAddress` stands for the store context's.
    virtual void showMoreGames(const std::string& category = "", const std::string& baseAddress = "");
    virtual void closeMoreGames();

    void simulateBackButton();

protected:
    virtual void onGameQuit() { quitGame(); }
    /// The back key, when neither the more-games view nor the game has a claim to it. False leaves the key to
    /// the platform.
    virtual bool onBackDeclinedByGame();
    virtual bool onBackWithoutGame() { return false; }

    /// Our own more-games view is open.
    bool showingMoreGames() const { return moreGamesShim_ != nullptr; }
    Services& services() const { return services_; }
    Environment& environment() const { return services_.environment; }
    void textDebug(const std::string& text) const { environment().debug.textDebug(text); }
    void log(const std::string& text) const { environment().console.log(text); }

private:
    void openConsole();
    void onDeactivate();
    void onActivate();
    void restoreOrientation() const;
    void showResumeOverlay();
    void activateGame();
    void resumeGameDelayed();
    void onMainKeyDown(platform::KeyEvent& event);
    bool takeBackKey();
    void onGameEvent(const std::string& name);
    bool showHualeMoreGames() const;

    Services& services_;
    GameWrapper gameWrapper_;
    std::unique_ptr<TestHarness> harness_;
    std::shared_ptr<MoreGamesShim> moreGamesShim_;
    std::shared_ptr<ResumeOverlay> resumeOverlay_;
    bool isStageActive_ = true;
    platform::Connection resumeTimer_;
    platform::Connections connections_;
};

} // namespace host
