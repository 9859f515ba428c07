#pragma once

#include "host/extensions/Bridge.h"
#include "host/gameservices/IGameServicesAPI.h"

namespace host {

struct Environment;

/// Google Play game services. It signs in when the game first shows its main menu, and the setting `goo`
/// translates the game's ids into the service's.
class GooglePlayGameService final : public IGameServicesAPI {
public:
    explicit GooglePlayGameService(Environment& environment);

    void initialize() override;
    std::string getName() const override { return "GooglePlayGameServices"; }
    void displayScoreboard(const std::string& boardId) override;
    void submitScore(const std::string& boardId, double score, const std::string& extraData) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& location) override;

private:
    /// Logs the refusal of `operation` when the service cannot be used.
    bool permits(std::string_view operation) const;
    /// The service's id for one of the game's, logged behind `opening`; none when `goo` does not list it.
    platform::Value translate(const std::string& id, std::string_view opening) const;
    void giveUp();

    Environment& environment_;
    Bridge sdk_;
    bool initialized_ = false;
    bool supported_ = false;
};

} // namespace host
