#pragma once

#include <string>

namespace host {

struct Environment;
class IntersitialAdManager;

/// A provider of adverts: what the mediation sees of one ad network.
///
/// A provider throws only while it is made, when its network cannot be set up. After that, an interstitial
/// that fails becomes a request for a backup, and a rewarded video that fails becomes a notice to the game.
class IntersitialAdBase {
public:
    IntersitialAdBase(IntersitialAdManager& mediation, std::string networkName);
    IntersitialAdBase(const IntersitialAdBase&) = delete;
    IntersitialAdBase& operator=(const IntersitialAdBase&) = delete;
    virtual ~IntersitialAdBase() = default;

    /// The provider's name in the server's weight lists. Two providers may share one.
    const std::string& networkName() const { return networkName_; }
    virtual bool supportsRewardedVideo() const { return false; }

    /// Here it only logs the request.
    virtual void showAd(const std::string& location);
    virtual void showRewardedVideo() {}
    virtual bool isRewardedVideoAvailable() const { return false; }
    virtual void receiveGameState(const std::string& /*state*/) {}

protected:
    IntersitialAdManager& mediation() const { return mediation_; }
    Environment& environment() const;
    void textDebug(const std::string& text) const;
    void setNetworkName(std::string name) { networkName_ = std::move(name); }

    /// Logs that the provider has been made.
    void announce() const;
    /// Announces the provider and adds it to the mediation's registry. It must be the last step of a
    /// constructor, since the registry cannot forget a provider whose making has failed.
    void enlist();

private:
    IntersitialAdManager& mediation_;
    std::string networkName_;
};

} // namespace host
