/*
 * Holds assets of several kinds in one map, so a key names one asset whatever its kind. The first
 * registration of a key stands, except that `overwritePicture` replaces it. Pictures stay encoded
 * until they are wanted, and the store remembers their pixels only weakly, so these live as long
 * as someone else holds them. Decoding happens either inside `getBitmap`, or outside: the caller
 * takes the bytes from `undecoded` and hands the outcome back through `share` or `fail`.
 */
#include "game/core/assets/AssetStore.h"

#include "common/Error.h"
#include "game/core/GameElement.h"
#include "platform/Runtime.h"
#include "platform/display/PictureCodec.h"
#include "platform/loop/Log.h"
#include "platform/text/Fonts.h"

#include <fmt/core.h>

#include <new>
#include <utility>

namespace game {

namespace {

common::Error wrongKind(std::string_view key, std::string_view kindName) {
    return common::Error(fmt::format("The asset \"{}\" is no {}.", key, kindName));
}

} // namespace

AssetStore::AssetStore(platform::Runtime& runtime) : runtime_(runtime) {}

// Tells three cases apart: null for an unknown key, a pointer for the right kind, and an exception
// for a key that holds another kind. The pointer leads into `entries_`, so it must not be kept
// once the entry may be replaced or released.
template <typename Kind>
const Kind* AssetStore::find(std::string_view key, std::string_view kindName) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    if (const Kind* stored = std::get_if<Kind>(&found->second)) {
        return stored;
    }
    throw wrongKind(key, kindName);
}

void AssetStore::registerAsset(const std::string& key, const platform::Asset& asset) {
    // Tested first because `overwritePicture` below would replace the entry, and so that no clip
    // or sound is built for a key already taken.
    if (holds(key)) {
        return;
    }
    switch (asset.kind()) {
    case platform::Asset::Kind::Picture:
        overwritePicture(key, asset);
        break;
    case platform::Asset::Kind::Clip:
        // The asset is kept beside the clip made from it, for `embeddedModule` to hand out.
        entries_.emplace(key, StoredClip{asset.createClip(runtime_.fonts()), asset});
        break;
    case platform::Asset::Kind::Sound:
        registerSoundAsset(key, asset.createSound());
        break;
    // These kinds store nothing here; a font has to come through `registerFont`.
    case platform::Asset::Kind::Font:
    case platform::Asset::Kind::Document:
        break;
    }
}

void AssetStore::registerBitmap(const std::string& key, std::shared_ptr<platform::Bitmap> bitmap) {
    if (bitmap) {
        // Held strongly, unlike the pixels of an encoded picture: this bitmap stays until the
        // store releases it, and `decodedPixels` does not count it.
        entries_.emplace(key, std::move(bitmap));
    }
}

void AssetStore::registerClip(const std::string& key, std::shared_ptr<platform::Clip> clip) {
    if (clip) {
        entries_.emplace(key, StoredClip{std::move(clip)});
    }
}

void AssetStore::registerGameElement(const std::string& key, std::shared_ptr<GameElement> element) {
    // Stored as a clip, so `getClip` finds it too, and `getGameElement` casts it back.
    registerClip(key, std::move(element));
}

void AssetStore::registerSound(const std::string& key, std::shared_ptr<const platform::Sound> sound) {
    if (sound) {
        entries_.emplace(key, std::move(sound));
    }
}

void AssetStore::registerDataArray(const std::string& key, std::shared_ptr<const DataArray> list) {
    if (list) {
        entries_.emplace(key, std::move(list));
    }
}

void AssetStore::registerString(const std::string& key, std::string text) {
    entries_.emplace(key, std::move(text));
}

void AssetStore::registerFont(const std::string& key, const platform::Asset& font) {
    if (!holds(key)) {
        // The entry is made after the font is registered, so if that throws, the key stays free.
        runtime_.fonts().registerFont(key, font.bytes());
        entries_.emplace(key, Font{font});
    }
}

void AssetStore::overwritePicture(const std::string& key, const platform::Asset& picture) {
    // Replaces an entry of whatever kind. The new one starts with no failure and no pixels, while
    // bitmaps handed out earlier live on with their holders.
    entries_.insert_or_assign(key, EncodedPicture{picture});
}

std::shared_ptr<platform::Bitmap> AssetStore::getBitmap(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    // Two kinds serve as a picture, so `find`, which throws for anything but the one kind it is
    // asked for, does not fit here.
    if (auto* picture = std::get_if<EncodedPicture>(&found->second)) {
        return pixelsOf(*picture);
    }
    if (const auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(&found->second)) {
        return *bitmap;
    }
    throw wrongKind(key, "picture");
}

std::optional<long long> AssetStore::encodedPixels(std::string_view key) const {
    const EncodedPicture* picture = findPicture(key);
    if (!picture) {
        return std::nullopt;
    }
    // 0 means that no decoding is due, because it has failed before or the pixels are still alive.
    // An empty result means that the key holds no encoded picture.
    if (picture->failed || !picture->decoded.expired()) {
        return 0;
    }
    try {
        // An exception here does not mark the picture as failed, so `undecoded` still offers it.
        return platform::declaredPixels(picture->asset.bytes());
    } catch (const std::exception&) {
        return 0; // Decoding it will report why.
    }
}

std::optional<platform::Asset> AssetStore::undecoded(std::string_view key) const {
    const EncodedPicture* picture = findPicture(key);
    if (!picture || picture->failed || !picture->decoded.expired()) {
        return std::nullopt;
    }
    // Returned by value, so the caller can decode it while the entry is replaced or released.
    return picture->asset;
}

std::shared_ptr<platform::Bitmap> AssetStore::share(std::string_view key,
                                                    std::shared_ptr<platform::Bitmap> bitmap) {
    EncodedPicture* picture = findPicture(key);
    // The entry may have gone or changed its kind since the decoding began; the caller then keeps
    // its own bitmap.
    if (!picture) {
        return bitmap;
    }
    // If another decoding came first, its bitmap wins and the given one is dropped, so that
    // readers share one set of pixels.
    if (auto shared = picture->decoded.lock()) {
        return shared;
    }
    // Only a weak reference is stored, so the caller must hold the result to keep the pixels
    // alive.
    picture->decoded = bitmap;
    return bitmap;
}

void AssetStore::fail(std::string_view key, const std::exception& error) {
    // A picture already marked as failed is not reported a second time.
    if (EncodedPicture* picture = findPicture(key); picture && !picture->failed) {
        fail(*picture, error);
    }
}

AssetStore::EncodedPicture* AssetStore::findPicture(std::string_view key) {
    const auto found = entries_.find(key);
    // Another kind under the key gives null like a missing key, where `find` would throw.
    return found == entries_.end() ? nullptr : std::get_if<EncodedPicture>(&found->second);
}

const AssetStore::EncodedPicture* AssetStore::findPicture(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : std::get_if<EncodedPicture>(&found->second);
}

long long AssetStore::decodedPixels() const {
    long long pixels = 0;
    for (const auto& [key, entry] : entries_) {
        const auto* picture = std::get_if<EncodedPicture>(&entry);
        if (const auto bitmap = picture ? picture->decoded.lock() : nullptr) {
            // The leading 1LL makes the product a `long long`: 50,000 by 50,000 is 2,500,000,000,
            // which does not fit in 32 signed bits.
            pixels += 1LL * bitmap->pixelWidth() * bitmap->pixelHeight();
        }
    }
    return pixels;
}

std::shared_ptr<platform::Clip> AssetStore::getClip(std::string_view key) const {
    const auto* stored = find<StoredClip>(key, "clip");
    return stored ? stored->clip : nullptr;
}

std::shared_ptr<GameElement> AssetStore::getGameElement(std::string_view key) const {
    constexpr std::string_view KIND_NAME = "game element";
    const auto* stored = find<StoredClip>(key, KIND_NAME);
    auto element = stored ? std::dynamic_pointer_cast<GameElement>(stored->clip) : nullptr;
    // A plain clip passes `find`, since both are stored as clips, and is refused only here.
    if (stored && !element) {
        throw wrongKind(key, KIND_NAME);
    }
    return element;
}

std::shared_ptr<const platform::Sound> AssetStore::getSoundAsset(std::string_view key) const {
    const auto* sound = find<std::shared_ptr<const platform::Sound>>(key, "sound");
    return sound ? *sound : nullptr;
}

std::shared_ptr<const AssetStore::DataArray> AssetStore::getDataArray(std::string_view key) const {
    const auto* list = find<std::shared_ptr<const DataArray>>(key, "list");
    return list ? *list : nullptr;
}

std::optional<std::string> AssetStore::getString(std::string_view key) const {
    const auto* text = find<std::string>(key, "text");
    // An empty text that was registered is still a value, distinct from an unknown key.
    return text ? std::optional(*text) : std::nullopt;
}

// The map is emptied before its old contents are destroyed at the end of the function, so a lookup
// made meanwhile finds no entry instead of a half-destroyed one.
void AssetStore::releaseAll() {
    // What is being destroyed may still ask for assets.
    const auto released = std::exchange(entries_, {});
}

const platform::Asset* AssetStore::embeddedModule(std::string_view key) const {
    const auto found = entries_.find(key);
    const auto* stored = found == entries_.end() ? nullptr : std::get_if<StoredClip>(&found->second);
    // Only a clip registered from an asset has a source. Anything else gives null, and the pointer
    // is valid only while the entry stands.
    return stored && stored->source ? &*stored->source : nullptr;
}

std::shared_ptr<platform::Bitmap> AssetStore::pixelsOf(EncodedPicture& picture) {
    // A failed picture gives null at once, without another attempt or report.
    if (auto shared = picture.decoded.lock(); shared || picture.failed) {
        return shared;
    }
    std::shared_ptr<platform::Bitmap> bitmap;
    try {
        bitmap = picture.asset.createBitmap();
    } catch (const std::exception& error) {
        fail(picture, error);
        return nullptr;
    }
    picture.decoded = bitmap;
    // A reader that only tests for the picture, or lets go of it and asks again, costs no second decoding.
    runtime_.scheduler().releaseLater(bitmap);
    return bitmap;
}

void AssetStore::fail(EncodedPicture& picture, const std::exception& error) {
    // Stays set for the life of the entry; `overwritePicture` is what gives the key a fresh start.
    picture.failed = true;
    const std::string& file = picture.asset.fileName();
    // The kind of error decides the wording: the first already names its file, while the other two
    // need the name put in front.
    if (dynamic_cast<const common::Error*>(&error)) {
        runtime_.log().error(error.what()); // It names the file.
    } else if (dynamic_cast<const std::bad_alloc*>(&error)) {
        runtime_.log().error(fmt::format("{}: there is not enough memory for its pixels", file));
    } else {
        runtime_.log().error(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace game
