#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The source of chance. The same seed gives the same draws.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// A uniform number from 0 (included) to 1 (excluded).
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    /// A uniform number from `low` (included) to `high` (excluded).
    double between(double low, double high) { return low + next() * (high - low); }
    /// A uniform index below `count`; 0 when `count` is 0.
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace platform
