/*
 * Gathers the calls to one native extension behind a single bridge: device id, logging, scores,
 * rewards, adverts, mouse and installed packages. Most requests go through `attempt` or
 * `tracedCall`, so an absent or failing extension is harmless to the caller. The package and
 * country queries use `call` instead and let a failure throw, after handling absence themselves.
 * The two init methods that listen for events register their listeners once, however often they
 * are called.
 */
#include "host/extensions/WrapperTools.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "host/extensions/DeviceId.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

#include <utility>

namespace host {

namespace {

constexpr std::string_view TAG = "WrapperTools";
constexpr std::size_t SHORTEST_PACKAGE_ROW = 10;

// The codes are compared whole, so "qmScoreSubmitError" does not also match the line for
// "qmScoreSubmit".
constexpr std::pair<std::string_view, std::string_view> GAME_CIRCLE_LINES[] = {
    {"qmGameCircleInitError", "GameCircle Init Error Event: "},
    {"qmGameCircleReady", "GameCircle Ready Event: "},
    {"qmScoreSubmitError", "GameCircle Score Submit Error Event: "},
    {"qmScoreSubmit", "GameCircle Score Submit Event: "},
};

} // namespace

WrapperTools::WrapperTools(platform::Runtime& runtime)
    : runtime_(runtime), bridge_(runtime, "com.lobbet.wrappertools", "WrapperTools") {}

std::string WrapperTools::getDeviceID() const {
    // An answer that is not a text is treated like a failed call and leads to the local id.
    if (const auto answer = bridge_.attempt("getAndroidID"); answer && answer->text()) {
        return hashDeviceId(*answer->text());
    }
    // Both sources are hashed, so the result has the same form whichever one supplied the text.
    return hashDeviceId(
        localDeviceId(platform::listNetworkInterfaces(), runtime_.files(), runtime_.random()));
}

// Despite its name this gives the hashed device id, not the raw answer of the extension.
std::string WrapperTools::getAndroidID() const {
    runtime_.log().trace("getAndroidID has been deprecated, please use getDeviceID instead.");
    return getDeviceID();
}

void WrapperTools::logDebug(std::string_view tag, std::string_view message) const {
    // The host's own log is written first, so the message is kept even without the extension.
    runtime_.log().device(fmt::format("{}: {}", tag, message));
    bridge_.attempt("logDebug", {tag, message});
}

void WrapperTools::logError(std::string_view tag, std::string_view message) const {
    runtime_.log().error(fmt::format("{}: {}", tag, message));
    bridge_.attempt("logError", {tag, message});
}

void WrapperTools::initGameCircle() {
    // The exchange returns the old flag, so only the first call adds listeners; a second set would
    // log each event twice.
    if (!std::exchange(hearsGameCircle_, true)) {
        for (const auto& [code, line] : GAME_CIRCLE_LINES) {
            // The listener keeps `this`, so the object must stay at its address for as long as the
            // bridge can deliver events.
            bridge_.on(code, [this, opening = std::string(line)](const platform::StatusEvent& event) {
                logDebug("WrapperToolsLib", opening + describe(event));
            });
        }
    }
    bridge_.attempt("initGameCircle");
}

void WrapperTools::submitGameCircleScore(std::string_view scoreboardId, std::int32_t score,
                                         std::string_view userData) const {
    bridge_.attempt("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(std::string_view scoreboardId) const {
    tracedCall("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(std::string_view achievementId, double progress) const {
    tracedCall("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() const {
    tracedCall("showGameCircleAchievements");
}

void WrapperTools::initPocketChange(std::string_view appId) const {
    tracedCall("initPocketChange", {appId});
}

void WrapperTools::initPocketChangeInTestMode(std::string_view appId) const {
    tracedCall("initPocketChangeInTestMode", {appId});
}

void WrapperTools::showPocketChangeRewards() const {
    tracedCall("showPocketChangeRewards");
}

void WrapperTools::showPocketChangeShop() const {
    tracedCall("showPocketChangeShop");
}

void WrapperTools::makeToast(std::string_view text) const {
    bridge_.attempt("makeToast", {text});
}

void WrapperTools::launchNabiStore(std::string_view appId) const {
    bridge_.attempt("launchNabiStore", {appId});
}

void WrapperTools::initChartBoost(std::string_view appId, std::string_view appSignature) {
    // This listener hears every code, so after `initGameCircle` as well, a GameCircle event is
    // logged by both.
    if (!std::exchange(hearsStatus_, true)) {
        bridge_.onStatus([this](const platform::StatusEvent& event) { logDebug("EVENT", event.code); });
    }
    tracedCall("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(std::string_view name) const {
    // Returns early so that an absent extension is not logged as an error below.
    if (!bridge_.present()) {
        return;
    }
    logDebug(TAG, "chartBoostShowInterstitial");
    // An empty name is left out of the arguments altogether, not passed as an empty text.
    if (!tracedCall("chartBoostShowInterstitial",
                    name.empty() ? Bridge::Arguments{} : Bridge::Arguments{name})) {
        logDebug(TAG, "chartBoostShowInterstitial Error");
    }
}

void WrapperTools::chartBoostShowMoreApps() const {
    tracedCall("chartBoostShowMoreApps");
}

void WrapperTools::initMouseEvents() const {
    bridge_.attempt("initMouseEvents");
}

double WrapperTools::getMouseX() const {
    return mouseCoordinate("getMouseX");
}

double WrapperTools::getMouseY() const {
    return mouseCoordinate("getMouseY");
}

// Nothing means that the extension is absent. A failed call or an answer that is no text throws,
// so callers of this and of the two methods built on it must expect a `common::Error`.
std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() const {
    if (!bridge_.present()) {
        return std::nullopt;
    }
    const platform::Value answer = bridge_.call("getInstalledPackages");
    if (!answer.text()) {
        throw common::Error("The list of installed packages is no text.");
    }
    std::vector<PackageInfo> packages;
    for (const std::string& row : common::split(*answer.text(), '\n')) {
        // Skips short rows, among them the empty one that a trailing line break may leave.
        if (row.size() >= SHORTEST_PACKAGE_ROW) {
            packages.push_back(PackageInfo::parseFromTabbedRow(row));
        }
    }
    return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() const {
    const auto packages = getInstalledPackages();
    if (!packages) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const PackageInfo& package : *packages) {
        ids.push_back(package.packageId);
    }
    return ids;
}

std::optional<std::vector<std::optional<std::string>>> WrapperTools::getInstalledPackageLabels() const {
    const auto packages = getInstalledPackages();
    if (!packages) {
        return std::nullopt;
    }
    std::vector<std::optional<std::string>> labels;
    for (const PackageInfo& package : *packages) {
        // An unset label differs from "" and is kept; only empty labels are dropped. The list can
        // thus be shorter than that of the ids, and positions in the two need not match.
        if (package.label != "") {
            labels.push_back(package.label);
        }
    }
    return labels;
}

// Empty text means that the extension is absent, and no value means that it answered something
// other than a text. A failed call throws.
std::optional<std::string> WrapperTools::getLocaleCountry() const {
    if (!bridge_.present()) {
        return "";
    }
    const platform::Value answer = bridge_.call("getLocaleCountry");
    return answer.text() ? std::optional(*answer.text()) : std::nullopt;
}

// Traces the call only when there is an extension to receive it. The result tells whether the call
// went through, not what was answered.
bool WrapperTools::tracedCall(std::string_view function, const Bridge::Arguments& arguments) const {
    if (bridge_.present()) {
        runtime_.log().trace(fmt::format("[WrapperTools] Call {}", function));
    }
    return bridge_.attempt(function, arguments).has_value();
}

double WrapperTools::mouseCoordinate(std::string_view function) const {
    const auto answer = bridge_.attempt(function);
    if (!answer) {
        // -1 marks an absent extension or a failed call, while an answer that is no number reads
        // as 0.
        return -1;
    }
    return answer->number() ? *answer->number() : 0;
}

} // namespace host
