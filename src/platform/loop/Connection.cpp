/*
 * Cancels through a weakly held state, so a handle may outlive its source.
 */
#include "platform/loop/Connection.h"

#include <utility>

namespace platform {

Connection::Connection(std::weak_ptr<State> state) : state_(std::move(state)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // The old one ends last: what its cancellation destroys may own this very handle.
        const Connection old(std::exchange(state_, std::move(other.state_)));
    }
    return *this;
}

Connection::~Connection() {
    cancel();
}

void Connection::cancel() {
    // Handle and flag are both cleared before the callback, so cancelling again from inside it
    // does nothing.
    const auto state = std::exchange(state_, {}).lock();
    if (state && std::exchange(state->active, false)) {
        state->cancelled();
    }
}

bool Connection::active() const {
    const auto state = state_.lock();
    return state && state->active;
}

void Connections::operator+=(Connection connection) {
    // Sweeping only when the vector is full keeps adding cheap.
    if (connections_.size() == connections_.capacity()) {
        std::erase_if(connections_, [](const Connection& held) { return !held.active(); });
    }
    connections_.push_back(std::move(connection));
}

void Connections::clear() {
    // The bag is already empty when the connections end, so what their cancellation runs may add
    // to it.
    const auto ending = std::exchange(connections_, {});
}

} // namespace platform
