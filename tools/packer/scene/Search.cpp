/*
 * Tallies how many findable things are hidden, and where they lie, and words the result for a
 * report.
 */
#include "packer/scene/Search.h"

#include <fmt/format.h>

#include <algorithm>

namespace packer {

void Search::add(const MeansSet& means, int third) {
    ++findables;
    hidden += means.empty() ? 0 : 1;
    hiddenTwice += means.size() >= 2 ? 1 : 0;
    // Indexing with at makes a third outside the array throw instead of corrupting memory.
    ++thirds.at(std::size_t(third));
}

std::string Search::text() const {
    return fmt::format("{} of {} hide ({:.0f} %), {} two ways at once ({:.0f} %); by thirds from the top {}",
                       hidden, findables, share(hidden) * 100, hiddenTwice, share(hiddenTwice) * 100,
                       fmt::join(thirds, ", "));
}

int thirdOf(int y, int height) {
    // For a height of 300, y 99 gives 0 and y 100 gives 1. Places above or below the picture count
    // towards the nearest third, and a height of 0 does not divide by zero.
    return std::clamp(3 * y / std::max(1, height), 0, 2);
}

} // namespace packer
