#include "host/gameservices/EasyPushNotificationManager.h"

#include "host/settings/Environment.h"
#include "host/stores/IURLHandler.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace host {

using platform::StatusEvent;
using platform::Value;

namespace {

/// Any event of the service may carry the device's token.
StatusEvent withTokenMasked(StatusEvent event) {
    if (!event.data.member("token").isNone()) {
        Value::Map data = *event.data.map();
        data["token"] = MASKED;
        event.data = std::move(data);
    }
    return event;
}

} // namespace

EasyPushNotificationManager::EasyPushNotificationManager(Environment& environment, IURLHandler& urlHandler)
    : environment_(environment), urlHandler_(urlHandler), sdk_(environment.runtime, "sdk.push") {
    active_ = start();
    if (active_) {
        listen();
    } else {
        environment_.debug.textDebug("Push is not supported or is turned off...");
    }
}

bool EasyPushNotificationManager::start() {
    if (!sdk_.supported() || !sdk_.ask("areNotificationsAvailable")) {
        return false;
    }
    environment_.debug.textDebug("InitGameThrive EasyPush system");
    const platform::Descriptor& descriptor = environment_.runtime.descriptor();
    const Bridge::Arguments account = {descriptor.deployment("pushAppId"),
                                       descriptor.deployment("pushSenderNumber"), true};
    return sdk_.attempt("init", account).has_value();
}

void EasyPushNotificationManager::listen() {
    const DebugLog& debug = environment_.debug;
    sdk_.on("tokenRegistered", [&debug](const StatusEvent&) {
        debug.textDebug(fmt::format("token was registered: {}", MASKED));
    });
    sdk_.on("tokenRegistrationFailed", [&debug](const StatusEvent& event) {
        debug.textDebug(fmt::format("reg failed: {}={}", event.data.member("errorId").toText(),
                                    event.data.member("errorMessage").toText()));
    });
    sdk_.on("foregroundNotification", [this, &debug](const StatusEvent& event) {
        debug.textDebug("raw:" + describe(withTokenMasked(event)));
        logNotification("onForegroundNotificationm", event.data);
    });
    sdk_.on("resumedFromNotification", [this, &debug](const StatusEvent& event) {
        logNotification("onResumeNotification", event.data);
        if (const Value payload = event.data.member("customPayload"); payload.map()) {
            for (const auto& [key, value] : *payload.map()) {
                debug.textDebug(fmt::format("{}: {}", key, value.toText()));
            }
        }
        openLink(event.data);
    });
    sdk_.on("alertDismissed", [this](const StatusEvent& event) {
        logNotification("Alert dismissed", event.data);
        openLink(event.data);
    });
}

void EasyPushNotificationManager::logNotification(std::string_view opening, const Value& notification) const {
    environment_.debug.textDebug(
        fmt::format("{}, payload={},{},{}", opening, notification.member("rawPayload").toText(),
                    notification.member("badgeValue").toText(), notification.member("title").toText()));
}

void EasyPushNotificationManager::openLink(const Value& notification) const {
    if (const Value link = notification.member("customPayload").member("link"); !link.isNone()) {
        urlHandler_.handleURL(SimpleURL::parseString(link.toText()));
    }
}

} // namespace host
