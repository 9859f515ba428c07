#include "game/qmgameapi/EventDispatcher.h"

#include <algorithm>

namespace game {

EventListener makeEventListener(std::function<void(const QMGameEvent&)> function) {
    return std::make_shared<EventListener::element_type>(std::move(function));
}

void EventDispatcher::addEventListener(const std::string& type, const EventListener& listener,
                                       EventPhase phase, int priority, Reference reference) {
    if (std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.is(type, listener, phase); })) {
        return;
    }
    const auto lower =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.priority < priority; });
    entries_.insert(lower,
                    {type, listener, reference == Reference::Strong ? listener : nullptr, phase, priority});
}

void EventDispatcher::removeEventListener(std::string_view type, const EventListener& listener,
                                          EventPhase phase) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.is(type, listener, phase); });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.type == type && !entry.listener.expired(); });
}

void EventDispatcher::dispatchEvent(const QMGameEvent& event) const {
    for (const Entry& entry : std::vector(entries_)) {
        const EventListener listener = entry.listener.lock();
        if (listener && entry.type == event.type && entry.phase == EventPhase::Target) {
            (*listener)(event);
        }
    }
}

} // namespace game
