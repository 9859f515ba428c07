#include "game/core/StatsManager.h"

#include "common/Error.h"
#include "game/core/ActionManager.h"
#include "game/core/DataXML.h"
#include "game/core/Services.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/extensions/ExtensionContext.h"
#include "platform/loop/Log.h"

namespace game {

StatsManager::StatsManager(Services& services) : services_(services) {}

void StatsManager::registerActions() {
    recordStat_ = services_.actions.registerAction("recordStat", {1, 2}, [this](const auto& given) {
        if (given.size() == 1) {
            customMetric(given[0]);
        } else {
            customMetric(given[0], given[1]);
        }
    });
}

void StatsManager::startSession() {
    client_ = services_.runtime.extensions().createContext(EXTENSION);

    // The service has named the same two ids in two ways. The key is an account's, and so no part of the
    // game: the deployment gives it.
    const common::XmlElement ids = services_.configuration.getConfig("swfTracking");
    const bool hasGameId = !common::attribute(ids, "gameid").empty();
    record("view", {common::numberAttribute(ids, hasGameId ? "gameid" : "gameNumber"),
                    common::attribute(ids, hasGameId ? "guid" : "id"),
                    services_.runtime.descriptor().deployment(KEY_SETTING, PLACEHOLDER_KEY),
                    services_.runtime.topLevelAddress()});
}

void StatsManager::startGame() {
    record("play", {});
}

void StatsManager::customMetric(const std::string& name, const std::string& group) {
    record("customMetric", {name, group});
}

void StatsManager::record(std::string_view function, const platform::Value::List& arguments) {
    if (!client_) {
        return;
    }
    try {
        client_->call(function, arguments);
    } catch (const common::Error& error) {
        // Every screen records a metric first, so a failing client would otherwise stop the game.
        services_.runtime.log().trace(error.what());
    }
}

} // namespace game
