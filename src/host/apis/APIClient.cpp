/*
 * Sends each call as a GET to one server and hands back the shared object that the answer will
 * fill in.
 */
#include "host/apis/APIClient.h"

#include "platform/Descriptor.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

namespace host {

APIClient::APIClient(platform::Runtime& runtime, std::string_view serverSetting, RefusalRule rule)
    : runtime_(runtime), server_(runtime.descriptor().deployment(serverSetting)), rule_(rule) {}

std::shared_ptr<APICall> APIClient::call(std::string_view name, const common::UrlFields& keys,
                                         APICall::Callback onSuccess, APICall::Callback onError) {
    auto call = std::make_shared<APICall>();
    call->onSuccess = std::move(onSuccess);
    call->onError = std::move(onError);
    // Both handlers share ownership of the call, so it stays alive for the answer even if the
    // caller drops the returned pointer. The rule is copied into the handler.
    requests_ += runtime_.http().send(
        {.url = fmt::format("{}api/{}?{}", server_, name, common::encodeFields(keys)),
         .mostBytes = LONGEST_ANSWER},
        {.done = [call, rule = rule_](const std::string& body) { call->receiveAnswer(body, rule); },
         .failed = [call](const platform::Failure& failure) { call->receiveFailure(failure.message); }});
    return call;
}

} // namespace host
