#include "host/apis/ReferralExtension.h"

#include "common/Strings.h"
#include "host/apis/ReferralTransmitter.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace host {

ReferralExtension::ReferralExtension(platform::Runtime& runtime)
    : runtime_(runtime), bridge_(runtime, "com.vro.extensions.referral", "SampleExtension") {}

ReferralExtension::~ReferralExtension() = default;

void ReferralExtension::setLoggingEnabled(bool enabled) {
    loggingEnabled_ = enabled;
    bridge_.attempt("setLogging", {enabled});
}

void ReferralExtension::log(const std::vector<std::string>& values) {
    if (loggingEnabled_) {
        log_.push_back(common::join(values, " "));
    }
}

std::string ReferralExtension::getLog(std::size_t limit) {
    while (log_.size() > limit) {
        log_.pop_front();
    }
    return fmt::format("{}", fmt::join(log_, "\n"));
}

std::string ReferralExtension::getReferralTag() const {
    return bridge_.askText("getReferralTag", "", "unknown(2)");
}

std::optional<ReferralExtension::Referral> ReferralExtension::getReferral() const {
    if (!bridge_.present()) {
        return std::nullopt;
    }
    const auto answer = bridge_.attempt("getReferral");
    if (!answer || !answer->list()) {
        return Referral{{"transmitted", "false"}};
    }
    const platform::Value::List& keysAndValues = *answer->list();
    Referral referral;
    for (std::size_t index = 0; index + 1 < keysAndValues.size(); index += 2) {
        referral[keysAndValues[index].toText()] = keysAndValues[index + 1].toText();
    }
    return referral;
}

std::string ReferralExtension::getDeviceID() const {
    return bridge_.askText("getDeviceID", "x0000000-00000000", "x100000-00000000");
}

std::string ReferralExtension::getPackageName() const {
    return bridge_.askText("getPackageName", "unknown(1)", "unknown(2)");
}

void ReferralExtension::init() const {
    bridge_.attempt("init");
}

void ReferralExtension::run(const std::string& context) {
    if (!bridge_.present()) {
        return;
    }
    init();
    const platform::Descriptor& descriptor = runtime_.descriptor();
    const ReferralTransmitter::Report reports[] = {
        {.destination = "vro",
         .context = context,
         .endpoint = descriptor.deployment("gameDataServer") + "api/logInstall",
         .expectedResponse = "true"},
        {.destination = "appebee",
         .context = context,
         .endpoint = descriptor.deployment("appebeeServer") + "web_services/google_play_notification.php",
         .tagFilter = "appebee"},
    };
    for (const auto& report : reports) {
        transmitters_.emplace_back(std::make_unique<ReferralTransmitter>(runtime_, *this, report))->run();
    }
}

} // namespace host
