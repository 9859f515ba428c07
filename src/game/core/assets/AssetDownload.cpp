#include "game/core/assets/AssetDownload.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Url.h"
#include "game/core/AssetLibrary.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"
#include "platform/loop/Random.h"

namespace game {

AssetDownload::AssetDownload(Kind kind, std::string name, std::string url)
    : kind_(kind), name_(std::move(name)), url_(std::move(url)) {}

void AssetDownload::download(Services& services) {
    std::string address = url_;
    if (kind_ == Kind::Sound && common::isWebAddress(address)) {
        // Keeps caches out of it. A local file has no cache, and no such name.
        address += "?" + common::toText(services.runtime.random().next());
    }
    const auto progress = [this](double loaded, double total) {
        if (loaded < total && onProgress) {
            onProgress(loaded / total);
        }
    };
    load_ = services.runtime.loader().loadBytes(
        address, {.done = [this, &services](std::string bytes) { finish(store(services, std::move(bytes))); },
                  .failed = [this](const platform::Failure&) { finish(false); },
                  .progress = progress});
}

bool AssetDownload::store(Services& services, std::string bytes) const {
    using Content = platform::Asset::Kind;
    const platform::Asset asset(name_, std::move(bytes));
    const Content content = asset.kind();
    const bool expected = kind_ == Kind::Sound ? content == Content::Sound
                                               : content == Content::Picture || content == Content::Clip;
    if (!expected) {
        return false;
    }
    try {
        if (content == Content::Picture) {
            // Decoded at once: a damaged download must leave its key free for a pack.
            services.assets.registerBitmap(name_, asset.createBitmap());
        } else {
            services.assets.registerAsset(name_, asset);
        }
        return true;
    } catch (const common::Error&) {
        return false;
    }
}

void AssetDownload::finish(bool complete) {
    complete_ = complete;
    error_ = !complete;
    // A copy, since the callback may destroy this download.
    if (const auto callback = onFinish) {
        callback(*this);
    }
}

} // namespace game
