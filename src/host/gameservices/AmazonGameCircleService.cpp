#include "host/gameservices/AmazonGameCircleService.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Strings.h"
#include "host/settings/Environment.h"

#include <fmt/format.h>

namespace host {

namespace {

constexpr int FULL_PROGRESS = 100;

} // namespace

AmazonGameCircleService::AmazonGameCircleService(Environment& environment)
    : environment_(environment), sdk_(environment.runtime, "sdk.gamecircle") {}

void AmazonGameCircleService::initialize() {
    std::vector<std::string> features;
    if (hasAchievements) {
        features.emplace_back("Achievements");
    }
    if (hasLeaderboards) {
        features.emplace_back("Leaderboards");
    }
    if (hasWhispersync) {
        features.emplace_back("Whispersync");
    }
    environment_.debug.textDebug("Creating game circle with features:" + common::join(features, ","));

    try {
        sdk_.call("create", {platform::Value(platform::Value::List(features.begin(), features.end()))});
    } catch (const common::Error& error) {
        environment_.debug.textDebug(fmt::format("Could not create game circle: {}", error.what()));
        return;
    }
    logReadiness("serviceReady", "Gamecircle is ready to be used.");
    logReadiness("serviceNotReady", "Gamecircle NOT READY");
}

void AmazonGameCircleService::displayScoreboard(const std::string& boardId) {
    environment_.debug.textDebug("Showing Leaderboard:" + boardId);
    sdk_.attempt("showLeaderboards");
}

void AmazonGameCircleService::submitScore(const std::string& boardId, double score, const std::string&) {
    sdk_.attempt("submitScore", {boardId, common::toInt32(score)});
}

void AmazonGameCircleService::displayAchievements() {
    sdk_.attempt("showAchievements");
}

void AmazonGameCircleService::grantAchievement(const std::string& achievementId) {
    sdk_.attempt("submitAchievement", {achievementId, FULL_PROGRESS});
}

void AmazonGameCircleService::logReadiness(std::string_view code, const std::string& line) {
    sdk_.on(code, [this, line](const platform::StatusEvent& event) {
        environment_.debug.textDebug(line);
        environment_.debug.textDebug(event.level);
    });
}

} // namespace host
