#pragma once

#include "host/adservices/AdHost.h"
#include "host/adservices/NetworkWeights.h"
#include "host/extensions/VROHeraldANE.h"

namespace host {

struct Environment;
class IntersitialAdBase;

enum class RewardOutcome { Earned, Failed };

/// The ad mediation. For each request it decides whether an advert is shown and by which network, and it
/// walks a chain of backups when that network has none.
///
/// It lies dormant until its first use, which asks the game-data server, once, for the networks' weights.
class IntersitialAdManager {
public:
    IntersitialAdManager(Environment& environment, AdHost host);
    IntersitialAdManager(const IntersitialAdManager&) = delete;
    IntersitialAdManager& operator=(const IntersitialAdManager&) = delete;

    // For the game host

    void showAd(const std::string& location);
    /// Shows an advert for a state that the setting `gta` lists, then tells every provider.
    void receiveGameState(const std::string& state);
    void gameEnd();
    /// The provider that is found serves the next `requestRewardedVideo`.
    bool isRewardedVideoAvailable();
    /// The game is sent exactly one notice of the outcome, at once or later.
    void requestRewardedVideo();

    // For the providers

    Environment& environment() const { return environment_; }
    /// The provider must stay alive for as long as the mediation is used.
    void includeAdProvider(IntersitialAdBase& provider);
    /// The provider that was last asked for an interstitial cannot show one. It may say so from inside its
    /// own `showAd`.
    void showBackupAd();
    void reportReward(RewardOutcome outcome) const;

    /// Whether every interstitial goes to the partner's extension instead of a provider.
    bool useHerald = false;

    /// The names of the providers that have failed the request under way.
    const std::vector<std::string>& failedNetworks() const { return failedNetworks_; }

private:
    void wake();
    void requestWeights();
    bool adsDisabled() const;
    IntersitialAdBase& chooseProvider() const;
    /// How one backup step ended. Only a step that passes over a provider goes straight on to the next.
    enum class BackupStep { Asked, PassedOver, GaveUp };
    BackupStep takeBackupStep();
    IntersitialAdBase* drawBackup() const;
    void ask(IntersitialAdBase& provider);
    IntersitialAdBase* findProvider(const NetworkWeights::Name& name) const;
    IntersitialAdBase& getNetworkByName(const NetworkWeights::Name& name) const;
    IntersitialAdBase* getRewardedVideoProvider();
    void textDebug(const std::string& text) const;

    Environment& environment_;
    AdHost host_;
    NetworkWeights weights_;
    VROHeraldANE herald_;
    bool awake_ = false;
    platform::Connection jsonLoader_;

    /// In an order that changes with every registration and every search for a rewarded video.
    std::vector<IntersitialAdBase*> adProviders_;
    /// The first one registered. It stands in for every name that no provider bears.
    IntersitialAdBase* defaultProvider_ = nullptr;
    IntersitialAdBase* rewardedVideoProvider_ = nullptr;
    int adCount_ = 0;
    double adSkipCount_ = 0;

    // The request under way
    std::string lastLocation_;
    IntersitialAdBase* currentNetwork_ = nullptr;
    std::vector<std::string> failedNetworks_;
    /// The backup steps taken, which is also where in the registry the walk goes on.
    std::size_t backupCount_ = 0;
};

} // namespace host
