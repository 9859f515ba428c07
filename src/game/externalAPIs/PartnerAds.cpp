/*
 * Makes ad clients, but keeps, downloads and displays just the first.
 */
#include "game/externalAPIs/PartnerAds.h"

#include "game/externalAPIs/ExternalVROAdsAPI.h"

namespace game {

PartnerAds::~PartnerAds() {
    if (client_) {
        client_->removeFromParent();
    }
}

std::shared_ptr<ExternalVROAdsAPI> PartnerAds::makeClient(platform::Container* parent,
                                                          const std::string& gameId) {
    auto client = std::make_shared<ExternalVROAdsAPI>(runtime_, gameId);
    // A later client gets no download and no parent, so its status stays "Loading" and its
    // `showAdPopup()` does nothing.
    if (!client_) {
        client_ = client;
        client->download();
        if (parent) {
            parent->addChild(client);
        }
    }
    return client;
}

} // namespace game
