#pragma once

#include "game/qmgameapi/HostLink.h"
#include "game/qmgameapi/ProtocolObject.h"
#include "game/qmgameapi/SubInterfaces.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

/// The game's end of the host protocol: the fields that the host writes, its three entry points, and the way
/// to the protocol object. There is one for each loaded game.
///
/// The protocol object's operations are reached with `->`: `api->showMoreGames()`.
class QMGameAPI {
public:
    explicit QMGameAPI(const platform::Log& log);
    QMGameAPI(const QMGameAPI&) = delete;
    QMGameAPI& operator=(const QMGameAPI&) = delete;

    /// Makes the protocol object. Throws when there is one.
    ProtocolObject& create(platform::Stage& stage, const std::string& gameId);
    /// Throws when there is none. The pointer keeps it alive through a call in which the host disposes of it.
    std::shared_ptr<ProtocolObject> getInstance() const;
    std::shared_ptr<ProtocolObject> operator->() const { return getInstance(); }

    void openAppPurchasePage(const std::string& package) const {
        getInstance()->openAppPurchagePage(package);
    }

    // The host's entry points
    void containerReady(platform::Value::Function callback);
    void onContainerMessage(const std::string& name, const platform::Value::List& arguments);
    void dispose();

    HostLink host;
    std::optional<std::string> platform;
    std::string playerName = "NotSet";
    /// Set by a game that wants the back key as a notice.
    bool gameHandlesBackButton = false;

    CoinsAPI coins{host};
    InsightsAPI insights{host};
    // None before `create`.
    std::optional<GamedataAPI> gamedata;
    std::optional<ConfigAPI> config;

private:
    friend class ProtocolObject;

    const platform::Log& log_;
    bool creating_ = false;
    bool gameReady_ = false;
    std::shared_ptr<ProtocolObject> instance_;
};

} // namespace game
