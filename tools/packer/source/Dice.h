#pragma once

#include <cstdint>

namespace packer {

/// Seeded chance that gives the same run with every compiler and library, as repeatable builds need.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// From `low` up to, but without, `high`.
    double between(double low, double high) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }

private:
    std::uint64_t state_;
};

} // namespace packer
