/*
 * Forwards the rewards calls and ignores their results.
 */
#include "host/extensions/LootsieExtension.h"

namespace host {

void LootsieExtension::init(const std::optional<std::string>& key) const {
    // A missing key still takes its place in the list, so the extension receives one argument
    // either way.
    bridge_.attempt("initFunctionKey", {textOrNone(key)});
}

void LootsieExtension::awardAchievement(std::string_view achievementId, std::string_view positionId) const {
    bridge_.attempt("showAchievementFunctionKey", {achievementId, positionId});
}

void LootsieExtension::showWebView() const {
    bridge_.attempt("showWebViewFunctionKey");
}

} // namespace host
