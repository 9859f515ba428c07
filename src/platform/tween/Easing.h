#pragma once

// Easing curves: each maps the fraction of the time, 0 to 1, to the fraction of the way.

namespace platform {

using Easing = double (*)(double time);

namespace ease {

double linear(double time);
double quadOut(double time);
double quadInOut(double time);
double cubicOut(double time);
double cubicInOut(double time);
double bounceInOut(double time);

} // namespace ease
} // namespace platform
