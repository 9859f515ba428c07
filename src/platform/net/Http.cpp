#include "platform/net/Http.h"

#include "common/Url.h"
#include "platform/loop/Scheduler.h"
#include "platform/net/HttpTransport.h"

namespace platform {
namespace {

bool breaksLine(std::string_view text) {
    using namespace std::string_view_literals;
    return text.find_first_of("\r\n\0"sv) != std::string_view::npos;
}

std::optional<Failure> refusal(const HttpRequest& request) {
    if (!common::isWebAddress(request.url) || breaksLine(request.url)) {
        return Failure{"no request was sent: the server's address is unset, or is no http or https address"};
    }
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value)) {
            return Failure{"no request was sent: a header holds a line break"};
        }
    }
    return std::nullopt;
}

} // namespace

Http::Http(Scheduler& scheduler, HttpTransport& transport) : scheduler_(scheduler), transport_(transport) {}

Connection Http::send(HttpRequest request, Reply<std::string> reply) {
    if (const auto failure = refusal(request)) {
        return scheduler_.post([reply = std::move(reply), failure] { reply.fail(*failure); });
    }
    return transport_.start(std::move(request), std::move(reply), scheduler_.scope());
}

} // namespace platform
