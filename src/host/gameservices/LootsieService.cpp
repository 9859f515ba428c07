#include "host/gameservices/LootsieService.h"

#include "common/Numbers.h"
#include "host/settings/Environment.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace host {

LootsieService::LootsieService(Environment& environment)
    : environment_(environment), extension_(environment.runtime) {
    environment_.debug.textDebug("Creating Lootsie Game Service");
}

void LootsieService::initialize() {
    const ALSettings& settings = environment_.settings;
    const DebugLog& debug = environment_.debug;

    const auto key = settings.getSubSetting("lts", "id");
    debug.textDebug(fmt::format("Init Lootsie: {}", key ? MASKED : "null"));
    extension_.init(key);

    if (const auto location = settings.getSubSetting("lts", "location")) {
        debug.textDebug("Display at location: " + *location);
        lootsieDisplayLocation_ = *location;
    }

    awardDelay_ = TIMER_DELAY;
    const std::string timer = settings.getSubSetting("lts", "timer").value_or("");
    if (const auto delay = common::parseInteger(timer); delay && *delay > 0) {
        debug.textDebug("Timer override: " + timer);
        awardDelay_ = delay;
    }
    toggleTimer(true);
}

void LootsieService::displayScoreboard(const std::string&) {
    extension_.showWebView();
}

void LootsieService::displayAchievements() {
    extension_.showWebView();
}

void LootsieService::grantAchievement(const std::string& achievementId) {
    award(achievementId, "Lootsie:: grantAchievement - " + achievementId);
}

void LootsieService::receiveGameState(const std::string& location) {
    if (location == "level_end") {
        award("levelComplete", "Lootsie:: receiveGameState - award levelComplete");
    }
}

void LootsieService::toggleTimer(bool on) {
    if (!on) {
        awardTimer_.cancel();
    } else if (awardDelay_ && !awardTimer_.active()) {
        awardTimer_ = environment_.runtime.scheduler().every(
            *awardDelay_, [this] { award("timer", "Lootsie:: onTimer - award achievement"); });
    }
}

void LootsieService::award(std::string_view achievementId, const std::string& logLine) const {
    environment_.debug.textDebug(logLine);
    extension_.awardAchievement(achievementId, lootsieDisplayLocation_);
}

} // namespace host
