#pragma once

#include <memory>
#include <vector>

namespace platform {

/// The handle of a listener, timer, tween or request. Destroying or overwriting it cancels what it holds.
class [[nodiscard]] Connection {
public:
    /// What a connection and its source share. The source checks `active` before each call.
    struct State {
        virtual ~State() = default;
        /// Runs once, when the connection is cancelled while still active.
        virtual void cancelled() {}
        bool active = true;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<State> state);
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    void cancel();
    /// False once cancelled, once a one-shot has begun to run, and once the source is gone.
    bool active() const;

private:
    std::weak_ptr<State> state_;
};

/// A bag of connections that end together. Those that have ended by themselves are dropped as it grows.
class Connections {
public:
    void operator+=(Connection connection);
    void clear();

private:
    std::vector<Connection> connections_;
};

} // namespace platform
