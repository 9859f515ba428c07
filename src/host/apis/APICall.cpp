/*
 * Sorts the outcome of a request into success, refusal or failure, and stores it before running
 * the matching callback. Refusals and failures both end in fail(); `responded` tells them apart.
 */
#include "host/apis/APICall.h"

#include "platform/modules/Json.h"

namespace host {

namespace {

bool isRefusal(const platform::Value& answer, RefusalRule rule) {
    // {"error": null} passes as a success here, but is a refusal under the other rule.
    if (rule == RefusalRule::ErrorNotNull) {
        return !answer.member("error").isNone();
    }
    return answer.map() && answer.map()->contains("error");
}

} // namespace

void APICall::receiveAnswer(std::string_view body, RefusalRule rule) {
    const auto answer = platform::parseJson(body);
    if (!answer) {
        return;
    }
    responded = true;
    if (isRefusal(*answer, rule)) {
        fail(*answer);
        return;
    }
    response = *answer;
    if (onSuccess) {
        onSuccess(response);
    }
}

void APICall::receiveFailure(const std::string& message) {
    fail(platform::Value::Map{{"error", message}});
}

void APICall::fail(platform::Value details) {
    error = true;
    errorDetails = std::move(details);
    if (onError) {
        onError(errorDetails);
    }
}

} // namespace host
