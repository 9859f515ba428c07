#pragma once

#include "platform/loop/Connection.h"
#include "platform/modules/Asset.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class PictureReader;
class Scheduler;
} // namespace platform

namespace game {

class AssetStore;

/// Decodes pictures over the frames ahead of a screen that needs them all at once, so that the frame that
/// builds the screen does not decode them. A full-screen picture takes some 12 ms to decode, and a scene's
/// pictures twice that.
///
/// Each frame decodes a share of pixels: a JPEG or a PNG a band of rows at a time, a GIF whole (a large one
/// alone in its frame). It holds what it has decoded for as long as it lives, so that the store hands out the
/// same pixels. A picture that fails is reported by the store and left out, and the others still come.
class PictureWarmup {
public:
    /// Begins with the frame after next, and calls `ready`, if given, in the frame after the one that decodes
    /// the last picture: the screen is built in a frame of its own.
    PictureWarmup(AssetStore& store, platform::Scheduler& scheduler, std::vector<std::string> keys,
                  std::function<void()> ready);
    PictureWarmup(const PictureWarmup&) = delete;
    PictureWarmup& operator=(const PictureWarmup&) = delete;
    ~PictureWarmup();

private:
    struct Reading {
        platform::Asset asset; ///< Holds the bytes that the reader reads.
        std::unique_ptr<platform::PictureReader> reader;
    };

    void decodeSome();
    /// Decodes up to `pixels` of what is left of this frame's share, starting the next picture if none is
    /// under way; gives what that took, or 0 when the rest waits for the next frame.
    long long step(long long pixels);

    AssetStore& store_;
    std::vector<std::string> keys_;
    bool begun_ = false;
    std::size_t next_ = 0;
    std::optional<Reading> reading_;
    std::vector<std::shared_ptr<platform::Bitmap>> held_;
    std::function<void()> ready_;
    platform::Connection frames_;
};

} // namespace game
