#pragma once

#include <functional>
#include <vector>

namespace packer {

/// Runs the jobs on up to `threads` threads. All of them run, whichever fail; the failures are then thrown
/// as one error, in the order of the jobs, so that one build shows everything there is to mend.
void runJobs(const std::vector<std::function<void()>>& jobs, unsigned threads);

} // namespace packer
