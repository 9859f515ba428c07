#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class MenuScreenManager;
class PictureWarmup;
struct Services;

/// The game's flow: it answers the actions that lead from screen to screen and from level to level.
class GameManager : public platform::Container {
public:
    explicit GameManager(Services& services);

    /// Registers the actions, starts the music, reads the saved progress again and shows the menu "root".
    void begin();

private:
    enum class Pack { Loading, Loaded };
    enum class Play { Paused, Running };

    void registerActions();

    void toggleMusic();
    void toggleSounds();
    void toggleFullScreen();
    void toggleCasualMode();
    void resumeMusic();

    void newGame();
    void continueGame();
    void endGame();
    void setPlay(Play play);
    void runVariable(const char* name);

    void setScene(double number);
    void showSceneNum(double number, const std::string& menu);
    /// Reports a number that no level carries.
    common::XmlElement findLevel(double number) const;
    void showScene(const std::string& scene, const std::string& menu);
    void loadScene(const std::string& scene);
    /// Decodes the pictures of a pack that has just arrived over the next frames, and then enters its scene,
    /// if it is still the one awaited.
    void prepareScene(const std::string& scene);
    void enterScene();

    Services& services_;
    std::shared_ptr<MenuScreenManager> menus_;
    std::map<std::string, Pack> scenesLoaded_;
    /// The scene that was asked for last, while its pack is not in.
    std::optional<std::string> awaitedScene_;
    std::string menuLevelToShow_;
    std::shared_ptr<PictureWarmup> warmup_;
    platform::Connections actions_;
};

} // namespace game
