#pragma once

#include "host/extensions/Bridge.h"
#include "host/gameservices/IGameServicesAPI.h"

namespace host {

struct Environment;

/// Amazon GameCircle. The game's ids are the service's.
class AmazonGameCircleService final : public IGameServicesAPI {
public:
    explicit AmazonGameCircleService(Environment& environment);

    /// A refusal by the service is only logged.
    void initialize() override;
    std::string getName() const override { return "amazongamecircle"; }
    /// Shows all the leaderboards.
    void displayScoreboard(const std::string& boardId) override;
    void submitScore(const std::string& boardId, double score, const std::string& extraData) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;

    // The features that `initialize` asks for.
    bool hasLeaderboards = true;
    bool hasAchievements = true;
    bool hasWhispersync = false;

private:
    void logReadiness(std::string_view code, const std::string& line);

    Environment& environment_;
    Bridge sdk_;
};

} // namespace host
