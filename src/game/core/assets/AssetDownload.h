#pragma once

#include "platform/loop/Connection.h"

#include <functional>
#include <string>

namespace game {

struct Services;

/// One download, which registers what it fetches in the asset library.
class AssetDownload {
public:
    enum class Kind { ImageOrModule, Sound };

    AssetDownload(Kind kind, std::string name, std::string url);

    /// Starts it. It ends in `onFinish`, after a failure too.
    void download(Services& services);

    bool complete() const { return complete_; }
    bool error() const { return error_; }

    /// Given the fraction that has arrived, while that is below 1.
    std::function<void(double)> onProgress;
    /// May destroy the download.
    std::function<void(const AssetDownload&)> onFinish;

private:
    bool store(Services& services, std::string bytes) const;
    void finish(bool complete);

    Kind kind_;
    std::string name_;
    std::string url_;
    bool complete_ = false;
    bool error_ = false;
    platform::Connection load_;
};

} // namespace game
