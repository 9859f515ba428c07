/*
 * Reads a steady clock, which changes to the system time do not move, or a value stepped by hand.
 */
#include "platform/loop/Clock.h"

#include <algorithm>

namespace platform {

double Clock::now() const {
    if (kind_ == Kind::Stepped) {
        return stepped_;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void Clock::stepTo(double time) {
    stepped_ = std::max(stepped_, time);
}

} // namespace platform
