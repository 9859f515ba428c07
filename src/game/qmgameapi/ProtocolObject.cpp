#include "game/qmgameapi/ProtocolObject.h"

#include "common/Error.h"
#include "game/qmgameapi/QMGameAPI.h"
#include "platform/loop/Log.h"

#include <utility>

namespace game {

ProtocolObject::ProtocolObject(QMGameAPI& api, platform::Stage& stage, std::string gameId)
    : api_(api), host_(api.host), stage_(stage), gameId_(std::move(gameId)) {
    if (!api.creating_) {
        throw common::Error("Initialize QMGameAPI with QMGameAPI.create(Stage,gameId).");
    }
    api.platform = "willBeSetAfterAPIReadyEvent";
}

const CoinsAPI& ProtocolObject::coins() const {
    return api_.coins;
}

void ProtocolObject::gameReady() {
    if (!std::exchange(api_.gameReady_, true) && isContainerReady()) {
        completeHandshake();
    }
}

void ProtocolObject::addEventListener(Text type, const EventListener& listener, EventPhase phase,
                                      int priority, Reference reference) {
    EventDispatcher::addEventListener(type, listener, phase, priority, reference);
    activeListeners_.push_back({type, listener, phase});
}

void ProtocolObject::removeEventListener(Text type, const EventListener& listener, EventPhase phase) {
    removeSuperListener(type, listener, phase);
    std::erase_if(activeListeners_, [&](const ListenerContainer& record) {
        return record.type == type && record.listener.lock() == listener && record.phase == phase;
    });
}

void ProtocolObject::removeSuperListener(Text type, const EventListener& listener, EventPhase phase) {
    EventDispatcher::removeEventListener(type, listener, phase);
}

void ProtocolObject::submitStat(Text name, std::int32_t value, bool flag, Text type) {
    if (type != protocol::STAT_TYPE_MAX && type != protocol::STAT_TYPE_MIN &&
        type != protocol::STAT_TYPE_REPLACE) {
        throw common::Error("Invalid stat type.  Valid types are QMGameAPI.STAT_TYPE_MIN, "
                            "QMGameAPI.STAT_TYPE_MAX, QMGameAPI.STAT_TYPE_REPLACE");
    }
    send(protocol::CMD_RECEIVE_STAT, {name, value, flag, type});
}

bool ProtocolObject::isPackageInstalled(Text package) {
    api_.log_.trace("[QMGameAPI] Checking if package is installed: " + package);
    return host_.apiCall("isPackageInstalled", {package}).toFlag();
}

void ProtocolObject::completeHandshake() {
    dispatchEvent({QMGameEvent::CONTAINER_READY});
    send(protocol::CMD_GAME_READY);
}

void ProtocolObject::dispose() {
    for (const ListenerContainer& record : std::exchange(activeListeners_, {})) {
        removeSuperListener(record.type, record.listener.lock(), record.phase);
    }
}

void ProtocolObject::send(const char* command, platform::Value::List arguments) {
    host_.containerDispatch(command, gameId_, std::move(arguments));
}

} // namespace game
