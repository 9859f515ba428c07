#include "platform/net/HttpTransport.h"

#include "platform/loop/Scope.h"
#include "platform/net/Transfer.h"

namespace platform {

struct HttpTransport::Multi {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle{curl_multi_init(), curl_multi_cleanup};
};

struct HttpTransport::Exchange : Connection::State {
    Exchange(HttpTransport& transport, HttpRequest request, std::unique_ptr<FileDraft> draft)
        : transport(transport), transfer(std::move(request), transport.certificates_, std::move(draft)) {}

    void cancelled() override { transport.remove(*this); }

    HttpTransport& transport;
    Transfer transfer;
    Reply<std::string> reply;
    std::shared_ptr<Scope> scope;
    double reported = 0;
    std::optional<CURLcode> result;
};

HttpTransport::HttpTransport() = default;

HttpTransport::~HttpTransport() {
    while (busy()) {
        const auto exchange = exchanges_.back();
        exchange->active = false;
        remove(*exchange);
    }
}

Connection HttpTransport::start(HttpRequest request, Reply<std::string> reply, std::shared_ptr<Scope> scope,
                                std::unique_ptr<FileDraft> draft) {
    // As shipped the app contacts nobody, and need not pay for starting the library.
    if (!multi_) {
        multi_ = std::make_unique<Multi>();
    }
    auto exchange = std::make_shared<Exchange>(*this, std::move(request), std::move(draft));
    exchange->reply = std::move(reply);
    exchange->scope = std::move(scope);
    if (curl_multi_add_handle(multi_->handle.get(), exchange->transfer.handle()) != CURLM_OK) {
        exchange->result = CURLE_FAILED_INIT;
    }
    exchanges_.push_back(exchange);
    return Connection(exchange);
}

void HttpTransport::poll() {
    if (!busy()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi_->handle.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle.get(), &count)) {
        for (const auto& exchange : exchanges_) {
            if (exchange->transfer.handle() == message->easy_handle) {
                exchange->result = message->data.result;
            }
        }
    }
    // Only now, outside libcurl, may handlers start and cancel requests.
    for (const auto& exchange : std::vector(exchanges_)) {
        report(*exchange);
    }
}

void HttpTransport::wait(int milliseconds) {
    if (busy()) {
        curl_multi_poll(multi_->handle.get(), nullptr, 0, milliseconds, nullptr);
    }
}

void HttpTransport::report(Exchange& exchange) {
    Transfer& transfer = exchange.transfer;
    if (exchange.active && exchange.reply.progress && transfer.loaded() > exchange.reported) {
        exchange.reported = transfer.loaded();
        exchange.scope->run([&] { exchange.reply.progress(transfer.loaded(), transfer.total()); });
    }
    if (!exchange.active || !exchange.result) {
        return;
    }
    auto failure = transfer.failure(*exchange.result);
    if (!failure) {
        failure = transfer.keep();
    }
    exchange.active = false;
    remove(exchange);
    exchange.scope->run(
        [&] { failure ? exchange.reply.fail(*failure) : exchange.reply.succeed(transfer.takeBody()); });
}

void HttpTransport::remove(const Exchange& exchange) {
    curl_multi_remove_handle(multi_->handle.get(), exchange.transfer.handle());
    std::erase_if(exchanges_, [&](const auto& held) { return held.get() == &exchange; });
}

} // namespace platform
