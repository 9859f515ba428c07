#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {

class MenuScreenManager;
class PictureWarmup;
struct Services;

/// The game's flow: it answers the actions that lead from screen to screen and from level to level.
///
/// A level is entered by showing the menu that hosts the play once its scene's pack is in. There is one way
/// into a scene at a time, that of the scene asked for last: its pack loads (the first time only), its
/// pictures are decoded over the frames that follow, and then its menu is shown. Asking for another scene on
/// the way gives up the one before, and lets go of what it has decoded.
///
/// What a save writes follows two moments marked here: nothing until `begin` has read the saved progress back
/// over the start values, and the level and the hints only once a scene has been entered, for until then they
/// tell nothing of the player. The play marks the second moment again when a level starts.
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
    /// Nothing is on its way.
    struct NoScene {};
    /// The scene's pack is loading.
    struct AwaitingPack {
        std::string scene;
        std::string menu; ///< The menu that hosts the play, to show once the scene is ready.
    };
    /// The scene's pack has just arrived, and its pictures are being decoded; the warm-up enters the scene
    /// when it is done.
    struct WarmingUp {
        std::shared_ptr<PictureWarmup> warmup;
    };
    using SceneEntry = std::variant<NoScene, AwaitingPack, WarmingUp>;

    void showScene(const std::string& scene, const std::string& menu);
    void loadPack(const std::string& scene);
    void packArrived(const std::string& scene, bool loaded);
    void warmUp(AwaitingPack awaiting);
    void showMenu(const std::string& id);
    /// Decodes over the frames that follow the pictures of the menus that the menu shown leads to, so that
    /// the frame that builds one of them does not decode its pictures. Amid the play nothing is decoded
    /// ahead: memory is for the scene there.
    void warmAhead();
    /// Adds the pictures of the menus that the element's actions, and those within it, show.
    void addPicturesLedTo(common::XmlElement element, std::vector<std::string>& pictures) const;
    common::XmlElement findMenu(const std::string& id) const;
    /// The keys of the pictures that the items of a menu show.
    std::vector<std::string> picturesOfMenu(const std::string& id) const;
    void enterScene(const std::string& menu);
    /// Ends the way under way, if any. Its warm-up lets go of its pictures at the end of this turn, when the
    /// scene being entered has taken them.
    void leaveEntry();

    Services& services_;
    std::shared_ptr<MenuScreenManager> menus_;
    /// The scenes whose pack has been asked for, and not failed. A pack is loaded once in a run.
    std::map<std::string, Pack> scenesLoaded_;
    SceneEntry entry_;
    std::shared_ptr<PictureWarmup> ahead_;
    platform::Connections actions_;
};

} // namespace game
