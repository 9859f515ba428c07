/*
 * Takes the game from the end of preloading into play. The constructor registers the assets and
 * the sound actions and then waits for the stage. `start` adds the game manager, and `begin`
 * follows at once, or after the load of the external scenes has ended, whether it succeeded or
 * not. In a mobile app, the window's losing and regaining activity also governs the audio and the
 * frame rate.
 */
#include "game/Main.h"

#include "common/Error.h"
#include "game/GameManager.h"
#include "game/core/ExternalAPIManager.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "game/core/assets/InitMainAssets.h"
#include "game/hiddenObject/HiddenObjectGame.h"
#include "platform/Runtime.h"
#include "platform/loop/Log.h"
#include "platform/window/WindowSystem.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr const char* EXTERNAL_SCENES = "sceneData.xml";
constexpr double BACKGROUND_FRAME_RATE = 1;

} // namespace

Main::Main(Services& services) : services_(services) {
    if (!services.gameInBuilder) {
        InitMainAssets().registerWith(services);
    }
    services.sound.registerActions();
    arrival_ = addedToStage.connect([this] { start(); });
    services.externalAPI.doAction("gameDoneLoading");
}

void Main::start() {
    // Coming to the stage again must not add a second game manager.
    arrival_.cancel();
    platform::Runtime& runtime = services_.runtime;
    // Read before the window listeners exist, since `activated` may fall back on it.
    activeFrameRate_ = runtime.scheduler().frameRate();
    lifeCycle_ += runtime.scheduler().listen(runtime.windows().deactivated, [this] { deactivated(); });
    lifeCycle_ += runtime.scheduler().listen(runtime.windows().activated, [this] { activated(); });

    gameManager_ = add<GameManager>(services_);
    if (services_.state.useExternalSceneData.isTrue()) {
        readExternalScenes();
    } else {
        begin();
    }
}

void Main::readExternalScenes() {
    const auto report = [this](const std::string& reason) {
        services_.runtime.log().error(fmt::format("The embedded scenes are used: {}", reason));
    };
    const auto arrived = [this, report](const std::string& text) {
        // An error thrown here is logged and goes no further, so `begin` runs whatever the text
        // holds.
        try {
            services_.scenes.replaceXML(common::XmlDocument::parse(text, EXTERNAL_SCENES));
        } catch (const common::Error& error) {
            report(error.what());
        }
        begin();
    };
    const auto failed = [this, report](const platform::Failure& failure) {
        report(failure.message);
        begin();
    };
    sceneLoad_ = services_.runtime.loader().loadBytes(EXTERNAL_SCENES, {.done = arrived, .failed = failed});
}

void Main::begin() {
    // The saved progress is read back before the play is made.
    gameManager_->begin();
    add<HiddenObjectGame>(services_);
}

void Main::deactivated() {
    if (services_.state.mobileApp) {
        services_.sound.suspendAudio();
        services_.runtime.scheduler().setFrameRate(BACKGROUND_FRAME_RATE);
    }
}

void Main::activated() {
    if (services_.state.mobileApp) {
        services_.sound.resumeAudio();
        // A configured 30 sets 30; 0 or less sets the rate that `start` measured.
        const double configured = services_.state.orgFrameRate;
        services_.runtime.scheduler().setFrameRate(configured > 0 ? configured : activeFrameRate_);
    }
}

} // namespace game
