#pragma once

// The shuffle that both programs use.

#include <cstddef>
#include <utility>

namespace common {

/// Reorders `list` into one random cycle: of two or more elements none keeps its place, which the choice of
/// items and of ad networks relies on. `random.index(n)` draws an index below n.
template <typename List, typename Random>
void shuffleCyclic(List& list, Random& random) {
    using std::swap;
    for (std::size_t count = list.size(); count > 1; --count) {
        swap(list[count - 1], list[random.index(count - 1)]);
    }
}

} // namespace common
