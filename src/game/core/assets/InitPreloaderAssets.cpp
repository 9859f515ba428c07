/*
 * Stores the preloader's pictures on construction, then reads the configuration and may request an
 * external list. The list's arrival or failure comes back through callbacks, which queue its
 * downloads or log the reason. Either way they refresh the downloaded percentage.
 */
#include "game/core/assets/InitPreloaderAssets.h"

#include "common/Error.h"
#include "game/core/AssetLibrary.h"
#include "game/core/DataXML.h"
#include "game/core/GameState.h"
#include "game/core/Services.h"
#include "game/core/Utility.h"
#include "platform/Runtime.h"
#include "platform/loop/Log.h"
#include "platform/modules/Module.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr const char* PRELOADER_PICTURES[] = {"preloader.jpg", "images/menu/loadingBar.png"};

} // namespace

InitPreloaderAssets::InitPreloaderAssets(Services& services) : services_(services) {
    for (const char* key : PRELOADER_PICTURES) {
        // A picture that the module does not carry is skipped, and its key stays as it was.
        if (const platform::Asset* picture = services.runtime.module()->findAsset(key)) {
            services.assets.overwritePicture(key, *picture);
        }
    }
    const common::XmlElement option = services.configuration.getConfig("useExternalAssets");
    if (common::attributeIs(option, "value", "true")) {
        // Set before the list is requested, so the percentage stands at 0 while nothing is queued
        // yet.
        services.state.externalAssetDownloadPercent = 0;
        services.state.set("gameUsesExternalAssets", true);
        loadList(common::attribute(option, "xmlPath"));
    }
}

void InitPreloaderAssets::loadList(const std::string& address) {
    const auto report = [this](const std::string& reason) {
        services_.runtime.log().error(fmt::format("The external asset list is left out: {}", reason));
    };
    // Both end by publishing the queue's fraction. With nothing queued that is 1, so the preloader goes on.
    const auto arrived = [this, report, address](const std::string& text) {
        // An error in the list is caught here so that the percentage update below still runs.
        // Variables and downloads applied before the error stay in effect.
        try {
            applyList(common::XmlDocument::parse(text, address).root());
        } catch (const common::Error& error) {
            report(error.what());
        }
        services_.assets.updateDownloadedPercent();
    };
    const auto failed = [this, report](const platform::Failure& failure) {
        report(failure.message);
        services_.assets.updateDownloadedPercent();
    };
    listLoad_ = services_.runtime.loader().loadBytes(address, {.done = arrived, .failed = failed});
}

void InitPreloaderAssets::applyList(common::XmlElement list) {
    // Variables come first because the list itself may set "imageListLocation", which the next
    // line reads.
    services_.state.applyGameVars(list);
    // Prefix and source are joined as they are, with no separator added. Images and sounds share
    // this prefix.
    const std::string prefix = Utility::getFolderOfModule(services_.state.get("imageListLocation").toText());
    for (const common::XmlElement image : list.children("image")) {
        services_.assets.downloadImage(common::attribute(image, "name"),
                                       prefix + common::attribute(image, "source"));
    }
    for (const common::XmlElement sound : list.children("sound")) {
        services_.assets.downloadSound(common::attribute(sound, "name"),
                                       prefix + common::attribute(sound, "source"));
    }
}

} // namespace game
