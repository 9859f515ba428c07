#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

/// The processor time that this thread spends in `work`, in milliseconds. Other programs that share the
/// machine hardly change it.
double millisecondsOf(const std::function<void()>& work);

/// Runs `work` and `baseline` in turn, and reports the median time of each and their ratio, with a label
/// that says whether the ratio is within `limit`.
void compare(benchmark::State& state, const std::function<void()>& work,
             const std::function<void()>& baseline, double limit);

/// Runs `frame` again and again, and reports its median and its worst time.
void timeFrames(benchmark::State& state, const std::function<void()>& frame);

} // namespace bench
