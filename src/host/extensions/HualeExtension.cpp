/*
 * Forwards each request to the SDK; only the more-games screen reports a failure to its caller.
 */
#include "host/extensions/HualeExtension.h"

namespace host {

namespace {

constexpr int INTERSTITIAL_MODE = 2;
constexpr int PASS_LEVEL_POSITION = 102;

} // namespace

HualeExtension::HualeExtension(platform::Runtime& runtime) : bridge_(runtime, "sdk.huale") {
    // Throwing here means that no object exists without the extension.
    bridge_.require();
}

void HualeExtension::showInterstitial() const {
    bridge_.attempt("showAd", {INTERSTITIAL_MODE, PASS_LEVEL_POSITION});
}

void HualeExtension::showMoreGames() const {
    bridge_.call("showMoreGames");
}

void HualeExtension::quit() const {
    bridge_.attempt("quit");
}

} // namespace host
