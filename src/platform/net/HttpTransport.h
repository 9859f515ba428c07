#pragma once

#include "platform/net/Http.h"

#include <memory>
#include <vector>

namespace platform {

class FileDraft;
class Scope;

/// The requests of the whole app that are under way. Nothing blocks: the loop polls it on every turn.
class HttpTransport {
public:
    HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;
    ~HttpTransport();

    /// Trusts the authorities of this PEM text in place of the system's.
    void trustOnly(std::string certificates) { certificates_ = std::move(certificates); }

    /// `reply` is called inside `scope`. With a `draft`, the answer goes into it and the body is empty; the
    /// draft is committed before `reply.done`.
    Connection start(HttpRequest request, Reply<std::string> reply, std::shared_ptr<Scope> scope,
                     std::unique_ptr<FileDraft> draft = nullptr);

    bool busy() const { return !exchanges_.empty(); }
    /// Moves every request on, and reports progress and results.
    void poll();
    /// Sleeps until a server has something to say, at most for `milliseconds`.
    void wait(int milliseconds);

private:
    struct Exchange;
    struct Multi;

    void report(Exchange& exchange);
    void remove(const Exchange& exchange);

    std::unique_ptr<Multi> multi_;
    std::string certificates_;
    std::vector<std::shared_ptr<Exchange>> exchanges_;
};

} // namespace platform
