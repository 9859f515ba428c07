/*
 * Gives adapters a bridge to their SDK's extension, access to settings, and ready-made ways to tie
 * events and failed calls to log lines and backups. An adapter registers its events through these
 * helpers, usually while it is being constructed.
 */
#include "host/adservices/networks/SdkAd.h"

#include "common/Strings.h"
#include "host/adservices/IntersitialAdManager.h"
#include "host/settings/Environment.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"

namespace host {

SdkAd::SdkAd(IntersitialAdManager& mediation, std::string networkName, std::string_view extensionId)
    : IntersitialAdBase(mediation, std::move(networkName)), sdk_(environment().runtime, extensionId) {}

platform::Value SdkAd::setting(std::string_view key) const {
    return textOrNone(environment().settings.getSetting(key));
}

std::string SdkAd::accountKey(std::string_view name) const {
    return environment().runtime.descriptor().deployment(name);
}

void SdkAd::logOn(std::string_view code, std::string line) {
    sdk_.on(code, [this, line = std::move(line)](const platform::StatusEvent& event) {
        textDebug(common::replaceFirst(line, "{}", event.level));
    });
}

void SdkAd::backUpOn(std::string_view code, std::string line) {
    logOn(code, std::move(line));
    // This is a second listener for the same code, so it relies on the bridge keeping both.
    sdk_.on(code, [this](const platform::StatusEvent&) { mediation().showBackupAd(); });
}

void SdkAd::backUp(const std::string& line) const {
    textDebug(line);
    mediation().showBackupAd();
}

bool SdkAd::showOrBackUp(std::string_view function, const Bridge::Arguments& arguments) const {
    if (sdk_.attempt(function, arguments)) {
        return true;
    }
    // This covers a call that fails at once; a failure that the SDK reports later has to be caught
    // with backUpOn().
    backUp("Ad failed for:" + networkName());
    return false;
}

} // namespace host
