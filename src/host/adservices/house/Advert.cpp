#include "host/adservices/house/Advert.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Url.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/settings/Environment.h"
#include "host/stores/IURLHandler.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/PictureCodec.h"
#include "platform/modules/Asset.h"

namespace host {

namespace {

constexpr platform::Rect USUAL_AREA = {0, 0, 300, 250};
/// A few kilobytes can unpack to a picture of a quarter of a gigabyte, and a list names many.
constexpr long long MOST_PIXELS = 2048 * 1024L;
constexpr std::string_view INSTALLATION = "app:/";

/// A list may come from a server, which must not get to name the files in the app's storage.
std::string addressOf(const std::string& imageUrl) {
    const bool isComplete = common::isWebAddress(imageUrl) || imageUrl.starts_with(INSTALLATION);
    return isComplete ? imageUrl : std::string(INSTALLATION) + imageUrl;
}

} // namespace

Advert::Advert(common::XmlElement element, const AdvertServices& services)
    : services_(services),
      id_(common::attribute(element, "id")),
      imageUrl_(common::attribute(element, "imageUrl")),
      link_(common::attribute(element, "link")),
      image_(add<platform::Container>()) {
    setName("advert:" + id_);
    setHandCursor(true);
    setMouseChildren(false);
    tap_ = clicked.connect([this](platform::PointerEvent&) { follow(); });
    loadImage();
}

void Advert::loadImage() {
    Environment& environment = services_.environment;
    image_->setScale(common::toNumber(environment.settings.getSetting("ads").value_or("1")));
    image_->removeChildren();
    image_->graphics().clear();
    environment.debug.textDebug("loading ad");
    load_ = environment.runtime.loader().loadBytes(
        addressOf(imageUrl_), {.done = [this](std::string bytes) { showImage(std::move(bytes)); },
                               .failed = [this](const platform::Failure&) { stayBlank(); }});
}

void Advert::showImage(std::string bytes) {
    const platform::Asset asset(imageUrl_, std::move(bytes));
    try {
        // What a clip unpacks to cannot be told beforehand, so only a packaged one is played.
        if (asset.kind() == platform::Asset::Kind::Clip && !common::isWebAddress(imageUrl_)) {
            image_->addChild(asset.createClip(services_.environment.runtime.fonts()));
            services_.environment.debug.textDebug("can't smooth ad");
        } else if (platform::declaredPixels(asset.bytes()) <= MOST_PIXELS) {
            image_->add<platform::Picture>(asset.createBitmap());
        } else {
            stayBlank();
        }
    } catch (const common::Error&) {
        stayBlank();
    }
}

void Advert::stayBlank() {
    image_->graphics().fillRect(USUAL_AREA, platform::TRANSPARENT);
}

void Advert::follow() {
    services_.gameData.logStat(QMGameDataAPI::STAT_ADVERT_FOLLOW, id_);
    services_.urlHandler.handleURL(SimpleURL::parseString(link_));
}

} // namespace host
