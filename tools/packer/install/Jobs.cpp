/*
 * Runs jobs on several threads, the caller's included, and reports their failures together once
 * all have ended.
 */
#include "packer/install/Jobs.h"

#include "packer/source/Location.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace packer {

void runJobs(const std::vector<std::function<void()>>& jobs, unsigned threads) {
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, so every slot of `failures` has a
        // single writer and needs no lock.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index]();
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The caller is the missing one: 4 threads and 10 jobs make 3 helpers, and 0 or 1 threads
        // make none.
        while (helpers.size() + 1 < std::min<std::size_t>(threads, jobs.size())) {
            helpers.emplace_back(work);
        }
        work();
    }

    // The jthreads were joined at the end of the block above. Messages follow job order, whichever
    // thread failed first.
    std::vector<std::string> distinct;
    for (const std::string& failure : failures) {
        if (!failure.empty() && std::ranges::find(distinct, failure) == distinct.end()) {
            distinct.push_back(failure);
        }
    }
    if (!distinct.empty()) {
        throw SourceError(fmt::format("{}", fmt::join(distinct, "\n")));
    }
}

} // namespace packer
