#pragma once

#include "game/core/ExternalAPIBase.h"
#include "game/externalAPIs/EmailForm.h"
#include "game/qmgameapi/EventDispatcher.h"
#include "platform/loop/Connection.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class GameRoot;
class QMGameAPI;
struct Services;

/// Binds the engine to the host: it turns the engine's commands into protocol traffic and the host's notices
/// into actions, and starts the game. Until the host is ready it drops every command.
class ExternalTabletAPI : public ExternalAPIBase {
public:
    /// Makes the protocol object and declares the game ready.
    ExternalTabletAPI(Services& services, QMGameAPI& api, GameRoot& main);

    void doAction(const std::string& name, const std::string& argument,
                  const std::vector<std::string>& rest) override;
    std::string resolveUpdatePath(const std::string& path) override;

    void submitScore(double score, const std::string& leaderboard = "na");

private:
    struct Request {
        const std::string& argument;
        const std::vector<std::string>& rest;
    };
    using Commands = std::map<std::string, std::function<void(const Request&)>, std::less<>>;

    Commands commands();
    void listenToHost();
    void listen(const char* type, std::function<void()> reaction);

    void hostReady();
    void startWhenLoaded();
    void copyPlatform();
    void copyPlayerName();
    void backButtonPressed();

    void reportGameState(const std::string& state);
    void checkLevelAds();
    void promote(const char* command, const std::string& offer);

    Services& services_;
    QMGameAPI& api_;
    GameRoot& main_;
    std::string gameID_;
    bool ready_ = false;
    Commands commands_;
    EmailForm emailForm_;
    std::vector<EventListener> listeners_;
    platform::Connection gameCheckTimer_;
    int gameChecks_ = 0;
};

} // namespace game
