#pragma once

#include "platform/loop/Connection.h"
#include "platform/loop/Reply.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Files;
class HttpTransport;
class Scheduler;

enum class Redirects { Follow, Refuse };

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, by default of type application/x-www-form-urlencoded; else a GET.
    std::optional<std::string> body;
    /// Sent in this order. A name or value that holds a line break fails the request.
    std::vector<std::pair<std::string, std::string>> headers;
    /// A longer answer is a failure.
    std::size_t mostBytes = 1024 * 1024UL;
    /// A refused redirect is a failure: for an answer that must come from the very address asked.
    Redirects redirects = Redirects::Follow;
};

/// One module's HTTP client. Only http and https are spoken, also across redirects; certificates are
/// verified, and a request that began on https never leaves it. Any other address, such as one built on a
/// deployment setting that is unset, fails without anything leaving the machine. An error status, a cut-off
/// body, an answer that memory or the disk cannot hold and a server that stays silent for a minute are
/// failures.
class Http {
public:
    Http(Scheduler& scheduler, HttpTransport& transport);

    /// `reply.done` is given the body of the answer.
    Connection send(HttpRequest request, Reply<std::string> reply);
    /// Writes the body into the file `name` of `files` as it comes, so that it never needs to fit in memory.
    /// The file takes its place only once the whole answer has come and is on the disk; until then, and
    /// after a failure, the old one stays. `reply.done` is given the length.
    Connection download(HttpRequest request, const Files& files, std::string_view name,
                        Reply<std::size_t> reply);

private:
    Scheduler& scheduler_;
    HttpTransport& transport_;
};

} // namespace platform
