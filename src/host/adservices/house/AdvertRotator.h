#pragma once

#include "host/adservices/house/Advert.h"

#include <span>
#include <vector>

namespace host {

class DebugLog;

/// The adverts of one list, of which one shows at a time. They change only on request.
class AdvertRotator : public platform::Container {
public:
    /// Shows the first advert.
    AdvertRotator(std::span<const common::XmlElement> elements, const AdvertServices& services);

    /// Below the first advert comes the last, and past the last the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(currentIndex_ + 1); }
    void previousAdvert() { showAdvert(currentIndex_ - 1); }

    /// Leaves the display and lets go of the adverts.
    void dispose();

private:
    const DebugLog& debug_;
    std::vector<std::shared_ptr<Advert>> adverts_;
    int currentIndex_ = 0;
};

} // namespace host
