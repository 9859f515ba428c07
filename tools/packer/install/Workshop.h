#pragma once

#include "packer/install/Cache.h"
#include "packer/scene/PackedScene.h"
#include "packer/source/Sources.h"

#include <future>

namespace packer {

/// What every step of a build works with.
class Workshop {
public:
    Workshop(const Sources& sources, const Cache& cache, unsigned threads);

    /// All scenes, in order. They are made when first asked for; other threads wait for that.
    const std::vector<PackedScene>& scenes() const;

    const Sources& sources;
    const Cache& cache;
    const unsigned threads;

private:
    std::shared_future<std::vector<PackedScene>> scenes_;
};

} // namespace packer
