#include "host/apis/ReferralTransmitter.h"

#include "common/Error.h"
#include "common/Url.h"
#include "host/apis/APIClient.h"
#include "host/apis/ReferralExtension.h"
#include "platform/Runtime.h"
#include "platform/storage/Records.h"

namespace host {

namespace {

constexpr std::string_view RECORD = ".vrotrans";

/// The receivers decode the five fixed fields once more than the form asks.
std::string encodeOnceMore(std::string_view text) {
    return common::encodeComponent(text, "!*'()");
}

} // namespace

ReferralTransmitter::ReferralTransmitter(platform::Runtime& runtime, ReferralExtension& extension,
                                         Report report)
    : runtime_(runtime), extension_(extension), report_(std::move(report)) {}

void ReferralTransmitter::run() {
    extension_.log({"Running transmitter for", report_.destination});
    if (runtime_.records().load(RECORD)[report_.destination] == platform::Value(true)) {
        extension_.log({"Already transmitted succesfully"});
        return;
    }

    const std::string deviceId = extension_.getDeviceID();
    const std::string packageName = extension_.getPackageName();
    const auto referral = extension_.getReferral().value_or(ReferralExtension::Referral());
    std::string tag = extension_.getReferralTag();
    if (tag == "null") {
        tag.clear();
    }
    if (!report_.tagFilter.empty() && tag != report_.tagFilter) {
        extension_.log({"Referral tag mismatch:", tag, "vs", report_.tagFilter, "for", report_.destination});
        return;
    }

    const auto referrer = referral.find("raw_referrer");
    common::UrlFields form = {
        {"package_name", encodeOnceMore(packageName)},
        {"device_id", encodeOnceMore(deviceId)},
        {"referral_tag", encodeOnceMore(tag)},
        {"referral_data", referrer == referral.end() ? "" : encodeOnceMore(referrer->second)},
        {"context", encodeOnceMore(report_.context)},
    };
    for (const auto& [key, value] : referral) {
        form.emplace_back("ref_" + key, value);
    }
    request_ = runtime_.http().send(
        {.url = report_.endpoint, .body = common::encodeFields(form), .mostBytes = LONGEST_ANSWER},
        {.done = std::bind_front(&ReferralTransmitter::receive, this)});
}

void ReferralTransmitter::receive(const std::string& answer) {
    if (!report_.expectedResponse.empty() && answer != report_.expectedResponse) {
        extension_.log({"Bad return from server for", report_.destination});
        return;
    }
    extension_.log({"Succesful storage for", report_.destination});
    // Read afresh: the other report may have been recorded while this one was under way.
    platform::Value::Map accepted = runtime_.records().load(RECORD);
    accepted[report_.destination] = true;
    try {
        runtime_.records().save(RECORD, accepted);
    } catch (const common::Error& error) {
        runtime_.log().error(error.what());
    }
}

} // namespace host
