#pragma once

#include "game/core/Engine.h"
#include "game/core/assets/InitPreloaderAssets.h"
#include "game/externalAPIs/GameRoot.h"
#include "game/externalAPIs/PartnerAds.h"
#include "game/qmgameapi/QMGameAPI.h"

#include <memory>
#include <optional>

namespace platform {
class ExtensionContext;
}

namespace game {

class Main;

/// The game module's main object, and the owner of all of the game. It runs the start-up, shows the menu
/// "preloader" until the packs are in, and then puts the main screen in its place.
class Preloader : public GameRoot {
public:
    /// In an editor the game takes its configuration from `gameData`, and registers no pictures of its own.
    enum class Mode { Game, Editor };

    /// The extension that is the tracking beacon.
    static constexpr const char* BEACON_EXTENSION = "sdk.trackingbeacon";

    /// Throws when the runtime's module lacks one of the two documents, or one is not well-formed. The
    /// start-up runs when the preloader reaches the stage.
    explicit Preloader(platform::Runtime& runtime, Mode mode = Mode::Game);
    ~Preloader() override;

    Services& services() { return services_; }
    QMGameAPI& protocol() { return protocol_; }
    /// Null unless the configuration asks for an overlay menu.
    const std::shared_ptr<MenuScreenManager>& overlayMenuManager() const { return overlayMenuManager_; }

    bool gameLoaded() const override { return gameLoaded_; }
    /// Only the first call counts.
    void startup() override;

    /// Scales the game to the stage's width, bottom edge to bottom edge, where the variables allow that.
    void sizeGame();
    /// Writes the variables `host` and `fullPath`.
    void calculateHosts();
    /// A build diagnostic: says on the screen that the whole module is in, as it always is by now.
    bool wrongSizeCheck();

    /// The configuration in use; empty until the start, unless an editor has filled it.
    common::XmlDocument gameData;

private:
    void start();
    void readGameSize();
    bool listsHost(const std::string& domains) const;
    void runDomainActions();
    void startOutsideServices();
    void watchStage();
    void drawMenus();

    void testLoading();
    void gameIsLoaded();
    bool skipsByItself(common::XmlElement rule) const;
    void handOver();

    // The adapter, which the engine keeps, uses the protocol; all that follows uses the engine.
    QMGameAPI protocol_;
    Engine engine_;
    Services& services_;
    std::optional<InitPreloaderAssets> preloaderAssets_;
    PartnerAds partnerAds_;
    std::shared_ptr<platform::ExtensionContext> beacon_;

    std::shared_ptr<platform::Container> baseLayer_;
    std::shared_ptr<platform::Container> overlayLayer_;
    std::shared_ptr<MenuScreenManager> menuManager_;
    std::shared_ptr<MenuScreenManager> overlayMenuManager_;
    std::shared_ptr<Main> main_;
    bool gameLoaded_ = false;
    bool startedUp_ = false;

    platform::Connection arrival_;
    platform::Connection continueAction_;
    platform::Connection loadingTest_;
    platform::Connections listeners_;
};

} // namespace game
