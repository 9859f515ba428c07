#pragma once

#include "game/core/assets/AssetStore.h"
#include "game/core/assets/DownloadQueue.h"
#include "platform/loop/Connection.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Module;
}

namespace game {

struct Services;

/// The store of the game's assets, with the ways in which they arrive: packs, downloads and archives.
class AssetLibrary : public AssetStore {
public:
    enum class Outcome { Loaded, Failed };
    using PackCallback = std::function<void(Outcome)>;

    explicit AssetLibrary(Services& services);

    /// The file name of the pack with that base name.
    static std::string packFile(std::string_view baseName);

    /// Loads a pack, registers its assets and calls back from the loop. Loads run one after the other, in the
    /// order asked; one that fails is reported. A copy of the pack in the app's storage comes first, and one
    /// that cannot be loaded (damaged, or refused) is removed and the packaged pack loaded instead.
    void loadAssetModule(const std::string& file, PackCallback callback);

    /// Registers the assets of `module` in order. One that is damaged is reported and left out.
    void registerModule(const platform::Module& module);
    /// The keys of the pictures of a pack that has loaded, in its order.
    std::vector<std::string> picturesOf(std::string_view file) const;

    // These queue a download, which registers its result under `key`.
    void downloadImage(const std::string& key, const std::string& url);
    void downloadModule(const std::string& key, const std::string& url) { downloadImage(key, url); }
    void downloadSound(const std::string& key, const std::string& url);

    /// How far the queue of downloads has come, from 0 to 1.
    double externalAssetDownloadPercent() const { return downloads_.fraction(); }
    /// Writes that into the game variable of the same name.
    void updateDownloadedPercent() { downloads_.publishFraction(); }

    /// Registers the pictures of a ZIP archive under their names in it.
    void registerZip(const platform::Asset& archive);

private:
    struct PackRequest {
        std::string file;
        PackCallback callback;
    };

    void startPack();
    /// A stored copy, at a storage address, that cannot be loaded is reported, removed, and gives way to the
    /// packaged pack.
    void loadPack(const std::string& address, const std::string& packaged);
    void removeStored(const std::string& name);
    void finishPack(const platform::Module& pack, Outcome outcome);
    void finishPack(Outcome outcome);

    Services& services_;
    std::deque<PackRequest> packs_; ///< The first is loading.
    std::map<std::string, std::vector<std::string>, std::less<>> packPictures_;
    platform::Connection packLoad_;
    DownloadQueue downloads_;
};

} // namespace game
