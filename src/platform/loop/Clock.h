#pragma once

#include <chrono>

namespace platform {

/// The milliseconds since the app started: real ones, or as many as it has been stepped by.
class Clock {
public:
    enum class Kind { Real, Stepped };

    explicit Clock(Kind kind) : kind_(kind) {}

    double now() const;
    /// Moves a stepped clock on to `time`, never back.
    void stepTo(double time);

private:
    Kind kind_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double stepped_ = 0;
};

} // namespace platform
