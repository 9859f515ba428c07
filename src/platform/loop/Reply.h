#pragma once

#include <functional>
#include <string>

namespace platform {

/// Why a load or a request ended without a result.
struct Failure {
    std::string message; ///< Names the file or the server, never a query or a body.
    int status = 0;      ///< The HTTP status, when the server answered with an error.
};

/// How a load or a request reports back. Exactly one of `done` and `failed` is called, always from the loop
/// and never from inside the call that started the work. Any of the three may be left empty.
template <typename Result>
struct Reply {
    std::function<void(Result)> done;
    std::function<void(const Failure&)> failed;
    /// Bytes so far and in all; the total is 0 while it is unknown.
    std::function<void(double loaded, double total)> progress;

    void succeed(Result result) const {
        if (done) {
            done(std::move(result));
        }
    }

    void fail(const Failure& failure) const {
        if (failed) {
            failed(failure);
        }
    }
};

} // namespace platform
