#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Repeats `step` until `done`, for what other processes do in their own time. False if that never comes.
inline bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        step();
    }
    return true;
}

} // namespace test
