#pragma once

#include "platform/modules/Asset.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {
class Picture;
class Runtime;
} // namespace platform

namespace game {

class CaptureInterface;
class GameElement;

/// The game's assets by key. The first registration of a key wins, and registering null leaves it empty.
///
/// Getters give the stored object itself, and null for an empty key; they throw for a key that holds another
/// kind of asset.
///
/// The pictures of packs and downloads are kept encoded, and their pixels live only while they are in use:
/// - the first read of a picture decodes it, and every read after it gives the same pixels for as long as
///   anybody holds them, and at least until the end of the turn that decoded them;
/// - once nobody holds them they are freed, and the next read decodes the picture again;
/// - a picture that cannot be decoded, whatever the reason (damage, a size beyond the limits, no memory), is
///   reported once and reads as null from then on.
///
/// So a reader keeps the pixels for as long as it shows them. Pictures registered as bitmaps are simply held.
class AssetStore {
public:
    /// The data array "images" holds pictures, "scenes" capture providers.
    using DataEntry = std::variant<std::shared_ptr<platform::Picture>, std::shared_ptr<CaptureInterface>>;
    using DataArray = std::vector<DataEntry>;

    explicit AssetStore(platform::Runtime& runtime);
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    /// Registers a picture, a sound or a clip by its kind; any other asset registers nothing.
    void registerAsset(const std::string& key, const platform::Asset& asset);

    void registerBitmap(const std::string& key, std::shared_ptr<platform::Bitmap> bitmap);
    void registerClip(const std::string& key, std::shared_ptr<platform::Clip> clip);
    void registerGameElement(const std::string& key, std::shared_ptr<GameElement> element);
    void registerSound(const std::string& key, std::shared_ptr<const platform::Sound> sound);
    /// Embedded and downloaded sounds are one kind here.
    void registerSoundAsset(const std::string& key, std::shared_ptr<const platform::Sound> sound) {
        registerSound(key, std::move(sound));
    }
    void registerDataArray(const std::string& key, std::shared_ptr<const DataArray> list);
    void registerString(const std::string& key, std::string text);
    /// Also makes the font known to the text renderer, under `key` and under its own name.
    void registerFont(const std::string& key, const platform::Asset& font);

    /// The one write that replaces what the key holds.
    void overwritePicture(const std::string& key, const platform::Asset& picture);

    /// The pixels of a picture, decoded if nobody holds them (see above). It throws only for a key that
    /// holds no picture.
    std::shared_ptr<platform::Bitmap> getBitmap(std::string_view key);
    /// The pixels that a picture not yet decoded says it has, read without decoding it: 0 for one that is
    /// decoded or has failed, and none for a key that holds no picture of a pack or a download.
    std::optional<long long> encodedPixels(std::string_view key) const;
    /// The pixels of the pictures of packs and downloads that are decoded now.
    long long decodedPixels() const;

    // For decoding a picture over several steps, ahead of its first read.
    /// The encoded picture of `key` while nobody holds it decoded: none for one that is decoded or has
    /// failed, and for a key that holds no picture of a pack or a download.
    std::optional<platform::Asset> undecoded(std::string_view key) const;
    /// Makes `bitmap`, decoded from the picture of `key`, the pixels that its reads share, and gives them; if
    /// a read has decoded the picture meanwhile, gives those instead.
    std::shared_ptr<platform::Bitmap> share(std::string_view key, std::shared_ptr<platform::Bitmap> bitmap);
    /// Reports why the picture of `key` cannot be decoded, which reads as null from then on.
    void fail(std::string_view key, const std::exception& error);
    /// One shared node: showing it on a second screen takes it from the first.
    std::shared_ptr<platform::Clip> getClip(std::string_view key) const;
    std::shared_ptr<GameElement> getGameElement(std::string_view key) const;
    std::shared_ptr<const platform::Sound> getSoundAsset(std::string_view key) const;
    std::shared_ptr<const DataArray> getDataArray(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;

    /// True for every key, also an empty one: the store does not know what is yet to arrive.
    static bool bitmapAvailable(std::string_view /*key*/) { return true; }
    bool holds(std::string_view key) const { return entries_.contains(key); }

    /// Lets go of every asset, for the end of the game.
    void releaseAll();

protected:
    /// The module that a clip under `key` was made from, or null.
    const platform::Asset* embeddedModule(std::string_view key) const;

private:
    struct EncodedPicture {
        platform::Asset asset;
        std::weak_ptr<platform::Bitmap> decoded;
        bool failed = false;
    };
    struct StoredClip {
        std::shared_ptr<platform::Clip> clip;
        std::optional<platform::Asset> source;
    };
    struct Font {
        platform::Asset asset;
    };
    using Entry = std::variant<EncodedPicture, std::shared_ptr<platform::Bitmap>, StoredClip,
                               std::shared_ptr<const platform::Sound>, std::shared_ptr<const DataArray>,
                               std::string, Font>;

    template <typename Kind>
    const Kind* find(std::string_view key, std::string_view kindName) const;
    /// The pixels that `picture` shares, decoded if there are none.
    std::shared_ptr<platform::Bitmap> pixelsOf(EncodedPicture& picture);
    void fail(EncodedPicture& picture, const std::exception& error);
    EncodedPicture* findPicture(std::string_view key);
    const EncodedPicture* findPicture(std::string_view key) const;

    platform::Runtime& runtime_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace game
