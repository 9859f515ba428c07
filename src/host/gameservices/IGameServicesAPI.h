#pragma once

#include <string>

namespace host {

/// Leaderboards and achievements, whoever provides them. No operation reports a failure, and one that a
/// service does not offer does nothing.
class IGameServicesAPI {
public:
    IGameServicesAPI() = default;
    IGameServicesAPI(const IGameServicesAPI&) = delete;
    IGameServicesAPI& operator=(const IGameServicesAPI&) = delete;
    virtual ~IGameServicesAPI() = default;

    virtual void initialize() {}
    virtual std::string getName() const = 0;
    virtual void openOverlay() {}

    virtual void displayScoreboard(const std::string& /*boardId*/) {}
    virtual void hideScoreboard() {}
    virtual void submitScore(const std::string& /*boardId*/, double /*score*/,
                             const std::string& /*extraData*/) {}

    virtual void displayAchievements() {}
    virtual void grantAchievement(const std::string& /*achievementId*/) {}
    virtual bool hasAchievement(const std::string& /*achievementId*/) const { return false; }

    /// Told of every state that the game reports, such as "main_menu" or "level_end".
    virtual void receiveGameState(const std::string& /*location*/) {}
};

} // namespace host
