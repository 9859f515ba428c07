#pragma once

#include <string>

namespace host {

struct Hosting;

/// The game's way to leaderboards and achievements. Without a game service nothing happens.
class ScoreCalls {
public:
    explicit ScoreCalls(const Hosting& hosting) : hosting_(hosting) {}

    bool usingGameServices() const;
    std::string getGameServicesName() const;

    void displayScoreboard(const std::string& boardId) const;
    void hideScoreboard() const;
    void submitScore(const std::string& boardId, double score, const std::string& text) const;

    void showAchievements() const;
    /// White space in the id is dropped.
    void grantAchievement(std::string achievementId) const;
    bool hasAchievement(const std::string& achievementId) const;

private:
    const Hosting& hosting_;
};

} // namespace host
