/*
 * Writes the host's identity and the button settings into a game's protocol class. Both functions
 * put up with a class that lacks the fields: they log it and return, so the caller gets no error.
 */
#include "host/shell/hosting/GameFields.h"

#include "common/Error.h"
#include "host/shell/hosting/Hosting.h"
#include "platform/modules/Object.h"

namespace host {

namespace {

// The text goes both to the log and to the debug output, where the two hints are joined into one
// line.
void explainMissingConfig(const Hosting& hosting) {
    const std::string hint =
        "You may also get this error if you are not calling QMGAmeAPI.create within your games "
        "constructor class.";
    const std::string pointer = "Please see documentation for example.";
    hosting.log("This game is not using API v.2 or newer.  Configuration variables are not supported.");
    hosting.log(hint);
    hosting.log(pointer);
    hosting.textDebug(
        "This game is not using API v.02 or newer.  Configuration variables are not supported.");
    hosting.textDebug(hint + " " + pointer);
}

} // namespace

// The writes stop at the first one that fails, and the earlier ones stay. A class without
// playerName therefore keeps its platform but gets no wrapperAPI.
void writeIdentity(const platform::Object& apiClass, const Hosting& hosting,
                   std::shared_ptr<platform::Object> wrapperAPI) {
    try {
        apiClass.set("platform", hosting.context->getPlatformName());
        apiClass.set("playerName", "Guest");
        apiClass.set("wrapperAPI", std::move(wrapperAPI));
    } catch (const common::Error&) {
        hosting.log("Outdated Client API used");
    }
}

void writeButtonFlags(const platform::Object& apiClass, const Hosting& hosting) {
    // The field is checked before it is read, and a config that is no object counts as missing as
    // well.
    const auto flags = apiClass.hasField("config") ? apiClass.get("config").object() : nullptr;
    if (!flags) {
        explainMissingConfig(hosting);
        return;
    }
    const auto& variables = hosting.services.environment.config;
    // The defaults differ: the first two buttons show unless the variable is exactly "false",
    // while leaderboards show only if it is exactly "true". A value such as "yes" thus shows quit
    // buttons but no leaderboard buttons.
    flags->set("showQuitButtons", variables.get("showQuitButtons") != "false");
    flags->set("showMoreGamesButtons", variables.get("showMoreGamesButtons") != "false");
    flags->set("showLeaderboardButtons", variables.get("showLeaderboardButtons") == "true");
}

} // namespace host
