/*
 * Loads asset modules one after another and makes objects from their stored assets on request. A
 * request waits until it reaches the front of the queue; then its module's assets are entered in a
 * map by name, its callback runs, and only after that is it removed and the next one started. A
 * failed load may be tried again from a packaged copy before the failure callback runs. Lookups
 * read the same map, so a name is found only once a module that carries it has loaded.
 */
#include "host/overlays/AssetLibrary.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "host/settings/FileStorage.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/modules/Module.h"
#include "platform/text/Fonts.h"

namespace host {

namespace {

/// An asset whose name ends like this declares its namesake with the module extension to be a font.
constexpr std::string_view FONT_MARKER = "fontdef";

AssetLibrary::Instance instantiate(const platform::Asset& asset, platform::Fonts& fonts) {
    switch (asset.kind()) {
    case platform::Asset::Kind::Picture:
        return std::make_shared<platform::Picture>(asset.createBitmap());
    case platform::Asset::Kind::Clip:
        return asset.createClip(fonts);
    case platform::Asset::Kind::Sound:
        return asset.createSound();
    default:
        return std::string(asset.text());
    }
}

} // namespace

void AssetLibrary::loadAssetSWF(std::string filePath, Callback successFunction, Callback failFunction) {
    queue_.push_back({std::move(filePath), std::move(successFunction), std::move(failFunction)});
    // A size of 1 means the queue was empty and nothing is loading. Otherwise `finishWith` starts
    // this request when its turn comes.
    if (queue_.size() == 1) {
        startNext();
    }
}

AssetLibrary::Instance AssetLibrary::getInstance(const std::string& name) const {
    const auto found = assets_.find(name);
    if (found == assets_.end()) {
        return {};
    }
    try {
        return instantiate(found->second, runtime_.fonts());
    } catch (const common::Error& error) {
        runtime_.log().error(error.what());
        return {};
    }
}

std::shared_ptr<platform::Bitmap> AssetLibrary::getBitmapData(const std::string& name) const {
    const auto instance = getInstance(name);
    const auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(&instance);
    return bitmap ? *bitmap : nullptr;
}

void AssetLibrary::startNext() {
    load(FileStorage(runtime_).getFilePath(queue_.front().filePath));
}

void AssetLibrary::load(const std::string& address) {
    load_ = runtime_.loader().loadModule(
        address, {
                     .done =
                         [this](const auto& module) {
                             registerAssets(*module);
                             finishWith(queue_.front().successFunction);
                         },
                     .failed =
                         [this, address](const platform::Failure& failure) {
                             // A packaged address means the same request is tried again. It is
                             // still at the front, so its callbacks still apply.
                             const auto packaged = FileStorage(runtime_).dropBrokenCopy(
                                 queue_.front().filePath, address, failure.message);
                             if (packaged) {
                                 load(*packaged);
                             } else {
                                 finishWith(queue_.front().failFunction);
                             }
                         },
                 });
}

void AssetLibrary::finishWith(const Callback& callback) {
    // In a scope of its own, so that one overlay's error does not hold up the others.
    if (callback) {
        runtime_.scheduler().scope()->run(callback);
    }
    // The callback must have run by now, because `callback` refers into this front element.
    // Keeping the element until here also means that a module queued by the callback makes the
    // size 2 and waits, instead of being started twice.
    queue_.pop_front();
    if (!queue_.empty()) {
        startNext();
    }
}

void AssetLibrary::registerAssets(const platform::Module& module) {
    const auto& names = module.assetNameArray();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name registered twice is listed twice here, while the map keeps only the later asset.
        names_.push_back(names[i]);
        assets_.insert_or_assign(names[i], module.assetDataArray()[i]);
    }
    // A second pass, because the font a marker points to may come later in the same module. For
    // "titlefontdef" the font is looked up as "title" followed by the module extension without its
    // first character.
    for (const auto& name : names) {
        if (name.ends_with(FONT_MARKER)) {
            registerFont(common::replaceFirst(name, FONT_MARKER, platform::MODULE_EXTENSION.substr(1)));
        }
    }
}

void AssetLibrary::registerFont(const std::string& name) {
    const auto found = assets_.find(name);
    if (found == assets_.end()) {
        return;
    }
    try {
        runtime_.fonts().registerFont(name, found->second.bytes());
    } catch (const common::Error& error) {
        runtime_.log().error(error.what());
    }
}

} // namespace host
