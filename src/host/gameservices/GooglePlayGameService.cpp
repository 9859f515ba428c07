#include "host/gameservices/GooglePlayGameService.h"

#include "common/Numbers.h"
#include "host/settings/Environment.h"

#include <fmt/format.h>

#include <utility>

namespace host {

GooglePlayGameService::GooglePlayGameService(Environment& environment)
    : environment_(environment), sdk_(environment.runtime, "sdk.googleplaygames") {
    environment_.debug.textDebug("Creating GooglePlay Game Service");
}

void GooglePlayGameService::initialize() {
    if (std::exchange(initialized_, true)) {
        return;
    }
    if (!sdk_.supported()) {
        environment_.debug.textDebug("GooglePlay Service Not Supported");
        return;
    }
    environment_.debug.textDebug("Initializing Google Game Service");
    supported_ = true;
    sdk_.on("signInSucceeded", [this](const auto&) {
        environment_.debug.textDebug("player signed in – ready to use google games services!");
    });
    sdk_.on("signInFailed", [this](const auto&) { giveUp(); });
    if (!sdk_.attempt("create") || !sdk_.attempt("signIn")) {
        giveUp();
    }
}

void GooglePlayGameService::displayScoreboard(const std::string& boardId) {
    if (permits("DisplayScoreboard")) {
        environment_.debug.textDebug("Showing Leaderboard:" + boardId);
        sdk_.attempt("showLeaderboard", {translate(boardId, "Showing leaderboardId of:")});
    }
}

void GooglePlayGameService::submitScore(const std::string& boardId, double score, const std::string&) {
    if (permits("Submit Score")) {
        const std::string opening = fmt::format("Score of:{} leaderboardId of:", common::toText(score));
        sdk_.attempt("submitScore", {translate(boardId, opening), score});
    }
}

void GooglePlayGameService::displayAchievements() {
    if (permits("DisplayAchievements")) {
        sdk_.attempt("showAchievements");
    }
}

void GooglePlayGameService::grantAchievement(const std::string& achievementId) {
    if (permits("Grant Achievement")) {
        sdk_.attempt("unlockAchievement", {translate(achievementId, "AchievementId of:")});
    }
}

void GooglePlayGameService::receiveGameState(const std::string& location) {
    if (location == "main_menu") {
        initialize();
    }
}

bool GooglePlayGameService::permits(std::string_view operation) const {
    if (!supported_) {
        environment_.debug.textDebug(fmt::format("{}, but GooglePlay service is not supported", operation));
    }
    return supported_;
}

platform::Value GooglePlayGameService::translate(const std::string& id, std::string_view opening) const {
    platform::Value mapped = textOrNone(environment_.settings.getSubSetting("goo", id));
    environment_.debug.textDebug(
        fmt::format("{}{} which maps to:{} on google.", opening, id, mapped.toText()));
    return mapped;
}

void GooglePlayGameService::giveUp() {
    environment_.debug.textDebug("something went wrong signing into GooglePlay Services.");
    supported_ = false;
}

} // namespace host
