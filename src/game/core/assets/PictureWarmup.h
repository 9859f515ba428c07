#pragma once

#include "platform/loop/Connection.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class Scheduler;
} // namespace platform

namespace game {

class AssetStore;

/// Decodes pictures a few in each frame, ahead of a screen that needs them all at once, so that the frame
/// that builds the screen does not decode them all. A scene's pictures take some 20 ms to decode, more than a
/// frame.
///
/// It holds what it has decoded for as long as it lives, so that the store hands out the same pixels. A
/// picture that fails is left out, and the others still come.
class PictureWarmup {
public:
    /// Begins with the frame after next, and calls `ready` in the frame after the one that decodes the last
    /// picture: the screen is built in a frame of its own.
    PictureWarmup(AssetStore& store, platform::Scheduler& scheduler, std::vector<std::string> keys,
                  std::function<void()> ready);

private:
    void decodeSome();

    AssetStore& store_;
    std::vector<std::string> keys_;
    bool begun_ = false;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<platform::Bitmap>> held_;
    std::function<void()> ready_;
    platform::Connection frames_;
};

} // namespace game
