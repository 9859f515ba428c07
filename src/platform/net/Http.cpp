#include "platform/net/Http.h"

#include "common/Url.h"
#include "platform/loop/Scheduler.h"
#include "platform/net/HttpTransport.h"
#include "platform/storage/FileDraft.h"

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

template <typename Result>
Connection failLater(Scheduler& scheduler, Reply<Result> reply, const Failure& failure) {
    return scheduler.post([reply = std::move(reply), failure] { reply.fail(failure); });
}

} // namespace

Http::Http(Scheduler& scheduler, HttpTransport& transport) : scheduler_(scheduler), transport_(transport) {}

Connection Http::send(HttpRequest request, Reply<std::string> reply) {
    if (const auto failure = refusal(request)) {
        return failLater(scheduler_, std::move(reply), *failure);
    }
    return transport_.start(std::move(request), std::move(reply), scheduler_.scope());
}

Connection Http::download(HttpRequest request, const Files& files, std::string_view name,
                          Reply<std::size_t> reply) {
    std::optional<Failure> failure = refusal(request);
    std::unique_ptr<FileDraft> draft;
    if (!failure) {
        try {
            draft = std::make_unique<FileDraft>(files, name);
        } catch (const std::exception& error) {
            failure = Failure{error.what()};
        }
    }
    if (failure) {
        return failLater(scheduler_, std::move(reply), *failure);
    }
    const FileDraft& written = *draft;
    return transport_.start(std::move(request),
                            {
                                .done =
                                    [done = std::move(reply.done), &written](const std::string&) {
                                        if (done) {
                                            done(written.size());
                                        }
                                    },
                                .failed = std::move(reply.failed),
                                .progress = std::move(reply.progress),
                            },
                            scheduler_.scope(), std::move(draft));
}

} // namespace platform
