#include "host/apis/QMGameDataAPI.h"

#include "common/Error.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

#include <utility>

namespace host {

QMGameDataAPI::QMGameDataAPI(platform::Runtime& runtime)
    : runtime_(runtime), server_(runtime, "gameDataServer", RefusalRule::ErrorPresent) {}

void QMGameDataAPI::init(std::string gameId, std::string deviceId, std::string context, Mode mode) {
    mainGameId_ = gameId;
    gameId_ = std::move(gameId);
    deviceId_ = std::move(deviceId);
    context_ = std::move(context);
    mode_ = mode;
    initialized_ = true;
}

void QMGameDataAPI::subscribe(const std::string& email, const std::string& name, Callback onSuccess,
                              Callback onError) {
    common::UrlFields keys = identity();
    keys.emplace_back("email", email);
    if (!name.empty()) {
        keys.emplace_back("name", name);
    }
    server_.call("subscribe", keys, std::move(onSuccess), std::move(onError));
}

void QMGameDataAPI::logStat(int stat, const std::string& data, Callback onSuccess, Callback onError) {
    common::UrlFields keys = identity();
    keys.emplace_back("stat", std::to_string(stat));
    if (!data.empty()) {
        keys.emplace_back("data", data);
    }
    server_.call("logStat", keys, std::move(onSuccess), std::move(onError));
}

void QMGameDataAPI::comboGameLoaded(const std::string& childGameId) {
    if (!comboGame()) {
        return;
    }
    logStat(STAT_COMBOGAME_LOAD, childGameId);
    gameId_ = childGameId;
    childStartTime_ = runtime_.scheduler().now();
}

void QMGameDataAPI::unloadComboGame() {
    if (!comboGame() || !childStartTime_) {
        return;
    }
    const auto seconds = static_cast<long long>(runtime_.scheduler().now() - *childStartTime_) / 1000;
    childStartTime_.reset();
    const std::string childGameId = std::exchange(gameId_, mainGameId_);
    logStat(STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", childGameId, seconds));
}

common::UrlFields QMGameDataAPI::identity() const {
    if (!initialized_) {
        throw common::Error("GameData API not initialized");
    }
    return {{"game_id", gameId_}, {"device", deviceId_}, {"context", context_}};
}

} // namespace host
