#include "game/menu/TimerItem.h"

#include "game/core/ActionManager.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"

#include <cmath>

namespace game {
namespace {

// A timer that repeated without any delay would never let the loop rest.
constexpr double SHORTEST_REPEAT = 1;

} // namespace

TimerItem::TimerItem(Services& services, common::XmlElement timer)
    : services_(services), myData_(timer), myDelay_(std::fmax(common::numberAttribute(timer, "time"), 0)) {
    start(myDelay_);
}

void TimerItem::start(double delay) {
    myTimer_ = services_.runtime.scheduler().after(delay, [this] { fire(); });
}

void TimerItem::fire() {
    if (common::attributeIs(myData_, "repeat", "true")) {
        start(std::fmax(myDelay_, SHORTEST_REPEAT));
    }
    // The first action may replace the screen and this timer with it; the second runs all the same.
    ActionManager& actions = services_.actions;
    const auto action2 = common::findAttribute(myData_, "action2");
    actions.doAction(common::attribute(myData_, "action"));
    if (action2) {
        actions.doAction(*action2);
    }
}

} // namespace game
