#pragma once

#include "common/Url.h"
#include "host/apis/APICall.h"
#include "platform/loop/Connection.h"

namespace platform {
class Runtime;
}

namespace host {

/// Sends calls in the form that the game-data server and the coins server share: a GET of
/// "api/name?key=value", answered in JSON. Nothing is queued or repeated.
class APIClient {
public:
    /// `serverSetting` names the deployment setting that holds the server's address.
    APIClient(platform::Runtime& runtime, std::string_view serverSetting, RefusalRule rule);

    /// The request goes out at once, and is given up when the client ends.
    std::shared_ptr<APICall> call(std::string_view name, const common::UrlFields& keys,
                                  APICall::Callback onSuccess = {}, APICall::Callback onError = {});

private:
    platform::Runtime& runtime_;
    std::string server_;
    RefusalRule rule_;
    platform::Connections requests_;
};

/// The longest answer that is read from one of our services; honest ones are a small fraction of it.
inline constexpr std::size_t LONGEST_ANSWER = 256 * 1024UL;

} // namespace host
