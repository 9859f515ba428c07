#include "host/gameservices/PollChannels.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "host/settings/Environment.h"

#include <fmt/format.h>

namespace host {

void startPollChannels(Environment& environment, QMNotifyExtension::SharedContext& context) {
    const auto channels = environment.settings.getSetting("not");
    if (!channels) {
        return;
    }
    const DebugLog& debug = environment.debug;
    debug.textDebug("Notifications enabled:");
    for (const std::string& channel : common::split(*channels, ';')) {
        debug.textDebug("Creating poll service for:" + channel);
        try {
            const QMNotifyExtension service(environment.runtime, context);
            service.checkPollService(channel, environment.settings.getSetting("ctx"));
        } catch (const common::Error& error) {
            debug.textDebug(fmt::format("Error creating poll service:{}", error.what()));
        }
    }
}

} // namespace host
