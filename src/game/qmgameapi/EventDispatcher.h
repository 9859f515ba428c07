#pragma once

#include "game/qmgameapi/QMGameEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A listener is known by its address, so that the same one can be removed again.
using EventListener = std::shared_ptr<const std::function<void(const QMGameEvent&)>>;

EventListener makeEventListener(std::function<void(const QMGameEvent&)> function);

/// Events are dispatched at their target only, so a listener of the capture phase never hears one.
enum class EventPhase { Target, Capture };

/// A weak listener is heard only for as long as somebody else holds it.
enum class Reference { Strong, Weak };

/// Listeners by event type. They are called by falling priority, and then in the order added.
class EventDispatcher {
public:
    /// Adding a listener that is there already, with that type and phase, does nothing.
    void addEventListener(const std::string& type, const EventListener& listener, EventPhase phase,
                          int priority, Reference reference);
    void removeEventListener(std::string_view type, const EventListener& listener, EventPhase phase);
    bool hasEventListener(std::string_view type) const;

    /// Listeners may add and remove listeners; that counts from the next event on.
    void dispatchEvent(const QMGameEvent& event) const;

private:
    struct Entry {
        bool is(std::string_view otherType, const EventListener& other, EventPhase otherPhase) const {
            return type == otherType && phase == otherPhase && listener.lock() == other;
        }

        std::string type;
        EventListener::weak_type listener;
        EventListener held; ///< Null for a weak listener.
        EventPhase phase;
        int priority;
    };

    std::vector<Entry> entries_;
};

} // namespace game
