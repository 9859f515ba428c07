#pragma once

#include "common/Xml.h"
#include "platform/loop/Connection.h"

namespace game {

struct Services;

/// A `timer` element of a screen. It runs from its construction.
class TimerItem {
public:
    TimerItem(Services& services, common::XmlElement timer);
    TimerItem(const TimerItem&) = delete;
    TimerItem& operator=(const TimerItem&) = delete;

    /// Stops the timer for good.
    void destroy() { myTimer_.cancel(); }

private:
    void start(double delay);
    void fire();

    Services& services_;
    common::XmlElement myData_;
    double myDelay_;
    platform::Connection myTimer_;
};

} // namespace game
