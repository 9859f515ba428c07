/*
 * Makes an advert for each element, which starts its picture loading at once, and keeps one of
 * them as the container's only child. After `dispose` the list is empty, so further requests to
 * show an advert do nothing.
 */
#include "host/adservices/house/AdvertRotator.h"

#include "host/settings/Environment.h"

namespace host {

AdvertRotator::AdvertRotator(std::span<const common::XmlElement> elements, const AdvertServices& services)
    : debug_(services.environment.debug) {
    for (const common::XmlElement element : elements) {
        adverts_.push_back(std::make_shared<Advert>(element, services));
    }
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
    if (adverts_.empty()) {
        return;
    }
    const int count = static_cast<int>(adverts_.size());
    // With three adverts, -1 selects position 2 and 3 selects position 0.
    if (index < 0) {
        currentIndex_ = count - 1;
    } else {
        currentIndex_ = index < count ? index : 0;
    }
    removeChildren();
    addChild(adverts_[currentIndex_]);
}

void AdvertRotator::dispose() {
    debug_.textDebug("disposing ad rotator");
    removeChildren();
    adverts_.clear();
    currentIndex_ = 0;
    removeFromParent();
}

} // namespace host
