#include "host/extensions/QMNotifyExtension.h"

#include "common/Error.h"

namespace host {

namespace {

constexpr std::string_view CHANNEL_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

} // namespace

QMNotifyExtension::QMNotifyExtension(platform::Runtime& runtime)
    : bridge_(openTraced(runtime, "com.quillmarsh.qmnotifyservice", "QMNotifyExtension")) {
    bridge_.attempt("initExtension");
}

void QMNotifyExtension::checkPollService(std::string_view channel,
                                         const std::optional<std::string>& context) const {
    if (channel.find_first_not_of(CHANNEL_CHARACTERS) != std::string_view::npos) {
        throw common::Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
    }
    bridge_.call("checkPollService", {channel, textOrNone(context)});
}

} // namespace host
