#pragma once

#include "packer/picture/Image.h"

namespace packer {

class Cache;
class Sources;

/// One scene for its artist to look at, whether or not it keeps the rules.
struct Preview {
    Image picture;
    /// With a grid, and with the findables framed and named.
    Image marked;
    std::string report;
    bool fair = false;
};

/// Packs the other scenes too, on up to `threads` threads, to tell which of its pictures they share.
Preview previewScene(const std::string& name, const Sources& sources, const Cache& cache,
                     unsigned threads = 1);

} // namespace packer
