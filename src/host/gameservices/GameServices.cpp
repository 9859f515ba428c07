#include "host/gameservices/GameServices.h"

#include "common/Strings.h"
#include "host/gameservices/AmazonGameCircleService.h"
#include "host/gameservices/GooglePlayGameService.h"
#include "host/gameservices/LootsieService.h"
#include "host/gameservices/NullGameService.h"
#include "host/settings/Environment.h"

namespace host {

template <typename Service, typename... Arguments>
Service& GameServices::add(Arguments&... arguments) {
    return static_cast<Service&>(*services_.emplace_back(std::make_unique<Service>(arguments...)));
}

GameServices::GameServices(Environment& environment) {
    const ALSettings& settings = environment.settings;
    if (settings.has("lts")) {
        add<LootsieService>(environment).initialize();
    }
    if (settings.has("goo")) {
        add<GooglePlayGameService>(environment);
    }
    if (const auto named = settings.getSetting("agc")) {
        environment.debug.textDebug("Using GameServices: AmazonGameCircleService");
        const std::string features = common::toLower(*named);
        auto& gameCircle = add<AmazonGameCircleService>(environment);
        gameCircle.hasAchievements = common::contains(features, "achievements");
        gameCircle.hasLeaderboards = common::contains(features, "leaderboards");
        gameCircle.hasWhispersync = common::contains(features, "whispersync");
        gameCircle.initialize();
    } else if (settings.has("gsv")) {
        environment.debug.textDebug("Using Null GameServices");
        add<NullGameService>();
    }
    if (services_.empty()) {
        add<NullGameService>();
    }
}

void GameServices::toggleTimer(bool on) const {
    if (auto* rewards = dynamic_cast<LootsieService*>(&current())) {
        rewards->toggleTimer(on);
    }
}

} // namespace host
