#include "platform/tween/Easing.h"

#include <array>

namespace platform::ease {
namespace {

/// Runs `out` backwards for the first half of the time and forwards for the second.
double inAndOut(Easing out, double time) {
    return time < 0.5 ? (1 - out(1 - 2 * time)) / 2 : (1 + out(2 * time - 1)) / 2;
}

/// A ball that is dropped and bounces three times, each time a quarter as high and half as long.
double bounceOut(double time) {
    constexpr std::array HALF_FLIGHTS = {0.5, 0.25, 0.125};
    double elapsed = time * 2.75;
    if (elapsed < 1) {
        return elapsed * elapsed;
    }
    elapsed -= 1;
    for (const double half : HALF_FLIGHTS) {
        if (elapsed < 2 * half) {
            return 1 - half * half + (elapsed - half) * (elapsed - half);
        }
        elapsed -= 2 * half;
    }
    return 1;
}

} // namespace

double linear(double time) {
    return time;
}

double quadOut(double time) {
    return 1 - (1 - time) * (1 - time);
}

double quadInOut(double time) {
    return inAndOut(quadOut, time);
}

double cubicOut(double time) {
    return 1 - (1 - time) * (1 - time) * (1 - time);
}

double cubicInOut(double time) {
    return inAndOut(cubicOut, time);
}

double bounceInOut(double time) {
    return inAndOut(bounceOut, time);
}

} // namespace platform::ease
