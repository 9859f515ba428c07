#pragma once

#include "host/extensions/LootsieExtension.h"
#include "host/gameservices/IGameServicesAPI.h"

namespace host {

struct Environment;

/// The rewards service: an award for each achievement, for each level and for every so often of play.
class LootsieService final : public IGameServicesAPI {
public:
    /// The time between timed awards, unless the setting `lts` gives another.
    static constexpr double TIMER_DELAY = 120'000;

    // Where an award can pop up.
    static constexpr std::string_view DEFAULT_POSITION = "default";
    static constexpr std::string_view TOP_LEFT_POSITION = "topLeft";
    static constexpr std::string_view TOP_RIGHT_POSITION = "topRight";
    static constexpr std::string_view BOTTOM_LEFT_POSITION = "bottomLeft";
    static constexpr std::string_view BOTTOM_RIGHT_POSITION = "bottomRight";
    static constexpr std::string_view CENTER_LEFT_POSITION = "centerLeft";
    static constexpr std::string_view CENTER_RIGHT_POSITION = "centerRight";

    explicit LootsieService(Environment& environment);

    void initialize() override;
    std::string getName() const override { return "lootsie"; }
    void displayScoreboard(const std::string& boardId) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& achievementId) override;
    void receiveGameState(const std::string& location) override;

    /// Starts or stops the timed awards. Once stopped, they start again with a full delay.
    void toggleTimer(bool on);

private:
    void award(std::string_view achievementId, const std::string& logLine) const;

    Environment& environment_;
    LootsieExtension extension_;
    std::string lootsieDisplayLocation_{DEFAULT_POSITION};
    std::optional<double> awardDelay_; ///< None until `initialize`.
    platform::Connection awardTimer_;
};

} // namespace host
