#pragma once

#include "game/core/assets/AssetDownload.h"

#include <cstddef>
#include <list>

namespace game {

struct Services;

/// Runs downloads one at a time, in the order added, and tells their progress through the game variables.
class DownloadQueue {
public:
    explicit DownloadQueue(Services& services) : services_(services) {}

    void add(AssetDownload download);

    /// Of everything added since the queue was last empty, from 0 to 1.
    double fraction() const;
    void publishFraction();

private:
    void startNext();

    Services& services_;
    std::list<AssetDownload> downloads_; ///< The first is running.
    std::size_t count_ = 0;
};

} // namespace game
