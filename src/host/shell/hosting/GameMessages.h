#pragma once

#include <string>

namespace host {

class AdvertCalls;
class Arguments;
class GameWrapper;
struct Hosting;

/// What the game host does about each message from the game. A name that it does not know is ignored.
class GameMessages {
public:
    GameMessages(const Hosting& hosting, AdvertCalls& adverts, const GameWrapper& gameWrapper)
        : hosting_(hosting), adverts_(adverts), gameWrapper_(gameWrapper) {}

    void handle(const std::string& name, const std::string& gameId, const Arguments& arguments) const;

private:
    void onCustomCommand(const std::string& command) const;
    void onLog(const std::string& text) const;
    void onShowLeaderboard(const std::string& boardId) const;
    void onShowAd(const Arguments& point) const;
    void onPauseOrResume(const std::string& request) const;

    const Hosting& hosting_;
    AdvertCalls& adverts_;
    const GameWrapper& gameWrapper_;
};

} // namespace host
