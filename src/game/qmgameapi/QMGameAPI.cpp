/*
 * Creates and hands out the single protocol object, and passes the host's calls on to it. Host
 * messages become game events only once gameReady_ is set; before that they are logged and
 * dropped. The handshake waits for the same flag, whereas the host is connected at once.
 */
#include "game/qmgameapi/QMGameAPI.h"

#include "common/Error.h"
#include "platform/loop/Log.h"

#include <fmt/core.h>

#include <utility>

namespace game {

namespace {

struct Notice {
    const char* name;
    // A row with one string uses it as both message name and event type; only the first row gives
    // two.
    const char* event = name;
};

constexpr Notice NOTICES[] = {
    {protocol::CMD_SET_PLATFORM, QMGameEvent::SETTING_PLATFORM},
    {QMGameEvent::GAME_PAUSING},
    {QMGameEvent::GAME_RESUMED},
    {QMGameEvent::GAME_QUITTING},
    {QMGameEvent::MORE_GAMES_SHOWING},
    {QMGameEvent::MORE_GAMES_DISMISSED},
    {QMGameEvent::USER_PRESSED_BACK_BUTTON},
    {QMGameEvent::PROFILE_CHANGED},
};

} // namespace

QMGameAPI::QMGameAPI(const platform::Log& log) : host(log), log_(log) {}

ProtocolObject& QMGameAPI::create(platform::Stage& stage, const std::string& gameId) {
    if (instance_) {
        throw common::Error("QMGameAPI Already Initialized.");
    }
    // instance_ stays null while the constructor runs, so a getInstance call from inside it
    // throws.
    creating_ = true;
    instance_ = std::make_shared<ProtocolObject>(*this, stage, gameId);
    gamedata.emplace(host);
    config.emplace();
    creating_ = false;
    return *instance_;
}

std::shared_ptr<ProtocolObject> QMGameAPI::getInstance() const {
    if (!instance_) {
        throw common::Error("QMGameAPI Not initialized; call create(Stage,gameId).");
    }
    return instance_;
}

void QMGameAPI::containerReady(platform::Value::Function callback) {
    host.connect(std::move(callback));
    if (gameReady_) {
        getInstance()->completeHandshake();
    }
}

void QMGameAPI::onContainerMessage(const std::string& name, const platform::Value::List& arguments) {
    log_.trace(fmt::format("on container message:{}/{}", name, arguments.size()));
    if (!gameReady_) {
        log_.trace("container msg ignored, game not ready.");
        return;
    }
    for (const Notice& notice : NOTICES) {
        if (name == notice.name) {
            getInstance()->dispatchEvent({notice.event});
        }
    }
}

void QMGameAPI::dispose() {
    // Emptying instance_ first makes a nested or repeated call do nothing, while the local pointer
    // keeps the object alive until its own dispose returns.
    if (const auto instance = std::exchange(instance_, nullptr)) {
        instance->dispose();
    }
}

} // namespace game
