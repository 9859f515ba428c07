/*
 * Measures work by the calling thread's processor clock and reports medians through the
 * benchmark's counters. Both compare and timeFrames collect one sample an iteration with
 * millisecondsOf and sum up after the loop.
 */
#include "bench/Timing.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

namespace {

// Time spent asleep or on other threads is not counted. 2 s and 500,000 ns give 2000.5 ms.
double threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle, and the
// list must not be empty.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

double millisecondsOf(const std::function<void()>& work) {
    const double start = threadTime();
    work();
    return threadTime() - start;
}

void compare(benchmark::State& state, const std::function<void()>& work,
             const std::function<void()>& baseline, double limit) {
    std::vector<double> workTimes;
    std::vector<double> baselineTimes;
    for ([[maybe_unused]] auto iteration : state) {
        // Alternating the two lets a slow change in the machine's speed affect both alike.
        workTimes.push_back(millisecondsOf(work));
        baselineTimes.push_back(millisecondsOf(baseline));
    }
    const double ratio = median(workTimes) / median(baselineTimes);
    state.counters["ms"] = median(workTimes);
    state.counters["baseline_ms"] = median(baselineTimes);
    state.counters["ratio"] = ratio;
    state.SetLabel(fmt::format("{} the limit of {}", ratio <= limit ? "within" : "ABOVE", limit));
}

void timeFrames(benchmark::State& state, const std::function<void()>& frame) {
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        times.push_back(millisecondsOf(frame));
    }
    state.counters["median_ms"] = median(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
}

} // namespace bench
