/*
 * Packs load one at a time through a queue whose front entry is the one in progress. `startPack`
 * takes an embedded module from memory, and otherwise loads from the address that the external
 * adapters resolve. Both ways end in `finishPack`, which removes the front entry, starts the next
 * and then calls back. Every callback therefore gets exactly the outcome of its own request, as
 * long as nothing else touches the front. Downloads go to a queue of their own, and archives are
 * registered at once, outside both queues.
 */
#include "game/core/AssetLibrary.h"

#include "common/Error.h"
#include "game/core/ExternalAPIManager.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "platform/Runtime.h"
#include "platform/display/PictureCodec.h"
#include "platform/loop/Log.h"
#include "platform/modules/Module.h"
#include "platform/modules/ZipArchive.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

#include <optional>

namespace game {

namespace {

/// The name of the stored copy that `address` leads to, if it does.
std::optional<std::string> storedName(std::string_view address) {
    if (!address.starts_with(platform::STORAGE_SCHEME)) {
        return std::nullopt;
    }
    return std::string(address.substr(platform::STORAGE_SCHEME.size()));
}

} // namespace

AssetLibrary::AssetLibrary(Services& services)
    : AssetStore(services.runtime), services_(services), downloads_(services) {}

std::string AssetLibrary::packFile(std::string_view baseName) {
    return fmt::format("{}{}", baseName, platform::MODULE_EXTENSION);
}

void AssetLibrary::loadAssetModule(const std::string& file, PackCallback callback) {
    // Only the request that makes the queue one long starts a load; later ones wait until
    // `finishPack` reaches them.
    packs_.push_back({file, std::move(callback)});
    if (packs_.size() == 1) {
        startPack();
    }
}

void AssetLibrary::registerModule(const platform::Module& module) {
    for (std::size_t i = 0; i < module.assetNameArray().size(); ++i) {
        // The try stands inside the loop, so that one bad asset costs only itself and the rest of
        // the module is still registered.
        try {
            registerAsset(module.assetNameArray()[i], module.assetDataArray()[i]);
        } catch (const common::Error& error) {
            services_.runtime.log().error(fmt::format("{}: {}", module.address(), error.what()));
        }
    }
}

std::vector<std::string> AssetLibrary::picturesOf(std::string_view file) const {
    const auto found = packPictures_.find(file);
    return found == packPictures_.end() ? std::vector<std::string>() : found->second;
}

void AssetLibrary::downloadImage(const std::string& key, const std::string& url) {
    downloads_.add({AssetDownload::Kind::ImageOrModule, key, url});
}

void AssetLibrary::downloadSound(const std::string& key, const std::string& url) {
    downloads_.add({AssetDownload::Kind::Sound, key, url});
}

void AssetLibrary::registerZip(const platform::Asset& archive) {
    // Reading the archive is outside the try, so an error there passes to the caller, while a
    // picture that cannot be decoded is only logged. The endings are compared by case: "a.png" is
    // taken, "a.PNG" is passed over.
    for (const auto& [name, bytes] : platform::readZip(archive.bytes(), archive.fileName())) {
        if (!name.ends_with(".gif") && !name.ends_with(".jpg") && !name.ends_with(".png")) {
            continue;
        }
        try {
            registerBitmap(name, platform::decodePicture(bytes, name));
        } catch (const common::Error& error) {
            services_.runtime.log().error(fmt::format("{}: {}", archive.fileName(), error.what()));
        }
    }
}

void AssetLibrary::startPack() {
    const std::string file = packs_.front().file;
    if (const platform::Asset* embedded = embeddedModule(file)) {
        // It was read once already, to make its clip, so it is known to be whole.
        packLoad_ = services_.runtime.scheduler().post([this, file, asset = *embedded] {
            const auto pack = platform::Module::read(asset.bytes(), file);
            registerModule(*pack);
            finishPack(*pack, Outcome::Loaded);
        });
        return;
    }

    const std::string packaged = services_.state.gameName.text() + "/" + file;
    // With no answer from an adapter, the address is the packaged path itself, such as "Game/pack"
    // for the game "Game".
    loadPack(services_.externalAPI.resolveUpdatePath(packaged), packaged);
}

void AssetLibrary::loadPack(const std::string& address, const std::string& packaged) {
    const auto loaded = [this](const std::shared_ptr<const platform::Module>& pack) {
        registerModule(*pack);
        finishPack(*pack, Outcome::Loaded);
    };
    const auto failed = [this, address, packaged](const platform::Failure& failure) {
        const platform::Log& log = services_.runtime.log();
        // Only an address in storage has something to fall back on. The retry passes the packaged
        // path as both arguments, so if that fails too, it has no stored name and the request ends
        // as failed.
        if (const auto stored = storedName(address)) {
            log.error(fmt::format(
                "The stored pack {} could not be loaded, and the packaged one takes its place: {}", *stored,
                failure.message));
            removeStored(*stored);
            loadPack(packaged, packaged);
            return;
        }
        log.error(fmt::format("The pack {} could not be loaded: {}", packs_.front().file, failure.message));
        finishPack(Outcome::Failed);
    };
    packLoad_ = services_.runtime.loader().loadModule(address, {.done = loaded, .failed = failed});
}

void AssetLibrary::removeStored(const std::string& name) {
    // Removed, so that later starts skip it and the next update fetches it again.
    try {
        services_.runtime.files().remove(name);
    } catch (const common::Error& error) {
        services_.runtime.log().error(error.what());
    }
}

void AssetLibrary::finishPack(const platform::Module& pack, Outcome outcome) {
    // The front entry still names this pack, so the list must be filled before the other
    // `finishPack` removes it. Clearing first keeps a pack that is loaded twice from listing its
    // pictures twice.
    std::vector<std::string>& pictures = packPictures_[packs_.front().file];
    pictures.clear();
    for (std::size_t i = 0; i < pack.assetNameArray().size(); ++i) {
        if (pack.assetDataArray()[i].kind() == platform::Asset::Kind::Picture) {
            pictures.push_back(pack.assetNameArray()[i]);
        }
    }
    finishPack(outcome);
}

void AssetLibrary::finishPack(Outcome outcome) {
    // Moved out first, because `pop_front` destroys the request that holds it. A callback may ask
    // for another pack: it then starts at once if the queue is empty, and waits its turn if not.
    const PackCallback callback = std::move(packs_.front().callback);
    packs_.pop_front();
    // Before the callback, which may throw.
    if (!packs_.empty()) {
        startPack();
    }
    if (callback) {
        callback(outcome);
    }
}

} // namespace game
