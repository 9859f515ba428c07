#pragma once

#include <memory>
#include <string>

namespace platform {
class Container;
class Runtime;
} // namespace platform

namespace game {

class ExternalVROAdsAPI;

/// Keeps the game's one working client of the partner's web adverts, and takes it off the display at the end.
class PartnerAds {
public:
    explicit PartnerAds(platform::Runtime& runtime) : runtime_(runtime) {}
    PartnerAds(const PartnerAds&) = delete;
    PartnerAds& operator=(const PartnerAds&) = delete;
    ~PartnerAds();

    /// Makes a client, starts its download and adds it to `parent`, which may be null. Any client but the
    /// first is inert.
    std::shared_ptr<ExternalVROAdsAPI> makeClient(platform::Container* parent, const std::string& gameId);

    /// The working client, or null.
    const std::shared_ptr<ExternalVROAdsAPI>& api() const { return client_; }
    /// Whether there is one, whatever has become of its download.
    bool apiLoaded() const { return client_ != nullptr; }

private:
    platform::Runtime& runtime_;
    std::shared_ptr<ExternalVROAdsAPI> client_;
};

} // namespace game
