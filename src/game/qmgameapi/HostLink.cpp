#include "game/qmgameapi/HostLink.h"

#include "common/Error.h"
#include "game/qmgameapi/Protocol.h"
#include "platform/loop/Log.h"
#include "platform/modules/Object.h"

#include <fmt/core.h>

namespace game {

using platform::Value;

void HostLink::connect(Value::Function callback) {
    callback_ = std::move(callback);
    hostReady_ = true;
}

void HostLink::containerDispatch(std::string_view name, std::string_view gameId,
                                 Value::List arguments) const {
    if (!hostReady_) {
        throw common::Error("API not ready; wait for QMGameEvent.CONTAINER_READY.");
    }
    log_.trace(fmt::format("**dispatch internal:{}", name));
    if (const Value::Function callback = callback_) {
        callback({name, gameId, std::move(arguments)});
    }
}

Value HostLink::apiCall(std::string_view operation, const Value::List& arguments) const {
    const auto host = wrapperAPI;
    if (!host || !host->hasOperation(operation)) {
        return {};
    }
    try {
        return host->call(operation, arguments);
    } catch (const std::exception& failure) {
        if (hostReady_) {
            const auto* error = dynamic_cast<const common::Error*>(&failure);
            containerDispatch(protocol::CMD_LOG, "failed",
                              {fmt::format("failed api call of:{} message:{} error id:{}", operation,
                                           failure.what(), error ? error->id() : 0)});
        }
        return {};
    }
}

std::optional<std::string> HostLink::apiCallForText(std::string_view operation,
                                                    const Value::List& arguments) const {
    const Value answer = apiCall(operation, arguments);
    return answer.isNone() ? std::nullopt : std::optional(answer.toText());
}

} // namespace game
