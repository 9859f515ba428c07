#pragma once

#include "platform/modules/Value.h"

namespace host {

/// What makes an answer a refusal: any member "error", or only one that is not null.
enum class RefusalRule { ErrorPresent, ErrorNotNull };

/// One request to one of our servers, and how it has turned out.
struct APICall {
    using Callback = std::function<void(const platform::Value&)>;

    /// An answer that is not JSON ends the call without a callback.
    void receiveAnswer(std::string_view body, RefusalRule rule);
    void receiveFailure(const std::string& message);

    /// Given the answer. Either callback may be empty.
    Callback onSuccess;
    /// Given `errorDetails`.
    Callback onError;

    platform::Value response;
    /// The server's refusal, or a map whose member "error" says why no answer came.
    platform::Value errorDetails;
    bool responded = false;
    bool error = false;

private:
    void fail(platform::Value details);
};

} // namespace host
