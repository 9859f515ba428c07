#pragma once

#include "platform/loop/Signal.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// An error that no handler caught.
struct UncaughtError {
    int id = 0; ///< The number that a `common::Error` carries, else 0.
    std::string message;
    std::string type; ///< The class of what was thrown.
};

/// The boundary around one module's handlers: an error ends the handler that threw it and is reported
/// here, and once the module is stopped none of its handlers runs again.
class Scope : public std::enable_shared_from_this<Scope> {
public:
    /// Runs `handler` unless the scope is stopped, and reports what it throws.
    void run(const std::function<void()>& handler);

    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

    Signal<const UncaughtError&> uncaughtError;

private:
    bool stopped_ = false;
};

} // namespace platform
