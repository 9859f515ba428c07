#pragma once

#include "platform/loop/Connection.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// A list of listeners, called in the order in which they connected.
///
/// A listener may connect, disconnect or destroy the signal itself while it runs: one that connects during
/// an emission waits for the next, and one that disconnects is not called again.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(Listener listener) {
        if (!slots_) {
            slots_ = std::make_shared<Slots>();
        }
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slot->owner = slots_;
        slots_->push_back(slot);
        return Connection(slot);
    }

    void emit(Args... args) const {
        if (empty()) {
            return;
        }
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (slot->active) {
                slot->listener(args...);
            }
        }
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return slots_ ? slots_->size() : 0; }

private:
    struct Slot;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    struct Slot : Connection::State {
        void cancelled() override {
            if (const auto slots = owner.lock()) {
                std::erase_if(*slots, [this](const auto& slot) { return slot.get() == this; });
            }
        }

        Listener listener;
        std::weak_ptr<Slots> owner;
    };

    std::shared_ptr<Slots> slots_;
};

} // namespace platform
