/*
 * Lets several channel objects share one extension context, which the first successful constructor
 * creates and starts. `checkPollService` then checks the channel name before it looks for the
 * context, so a bad name is reported even when the extension is absent.
 */
#include "host/extensions/QMNotifyExtension.h"

#include "common/Error.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace host {

namespace {

constexpr auto ID = "com.quillmarsh.qmnotifyservice";
constexpr auto CONTEXT_TYPE = "QMNotifyExtension";
constexpr std::string_view CHANNEL_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

} // namespace

QMNotifyExtension::QMNotifyExtension(platform::Runtime& runtime, SharedContext& context) : context_(context) {
    runtime.log().trace("in QMNotifyExtension Constructor");
    if (context) {
        return;
    }
    if (auto bridge = requestTraced(runtime, ID, CONTEXT_TYPE); bridge.present()) {
        // Only a bridge with a context is stored, so after a failure the next object asks again. A
        // failed `initExtension` is ignored and is not repeated.
        context.emplace(std::move(bridge)).attempt("initExtension");
    }
}

void QMNotifyExtension::checkPollService(std::string_view channel,
                                         const std::optional<std::string>& context) const {
    // An empty channel passes, since it holds no forbidden character.
    if (channel.find_first_not_of(CHANNEL_CHARACTERS) != std::string_view::npos) {
        throw common::Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
    }
    if (!context_) {
        throw common::Error(fmt::format("The extension {} is not present.", ID));
    }
    context_->call("checkPollService", {channel, textOrNone(context)});
}

} // namespace host
